#pragma once

#include "shell/ui/page.h"

namespace game::ui {

/// The tutorials' finger. Its own object is what moves.
class PointerView final : public Page {
public:
    void Point(const Object& clickPoint);
    void ShowOnCenter();
    void Hide();

private:
    Vec3 _targetPosition{0};
    /// Cleared by `Hide`, which also takes the finger's turn and pulse away.
    bool _isOnTarget = false;
};

/// A lesson's finger, once a frame: at `place` while a tap there reaches `page`, and hidden while a pop-up lies in
/// front, where it would point at what cannot be tapped.
void PointIfReachable(const Object& place, const Page& page);

}  // namespace game::ui
