#pragma once

#include "shell/game.h"

namespace game::mission_menu {

/// Moves the map with the finger, and back to the current chapter once it has been left alone. Positions are those of
/// the map's object, in canvas units.
class MapScrollController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetChapterPosition(Vec3 position);
    void SetTargetPosition(Vec3 position);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDrag(Vec2 delta);

    Ref<Object> dragArea;
    Vec3 _targetPosition{0};
    std::optional<Vec3> _chapterPosition;
    double _moveToChapterTime = 0;
};

}  // namespace game::mission_menu
