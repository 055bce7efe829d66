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

/// Whether a tap at `place` reaches `page`. Where a pop-up lies in front, the finger would point at what cannot be
/// tapped, so a lesson shows it only while this holds.
bool IsReachable(const Object& place, const Page& page);

}  // namespace game::ui
