#pragma once

#include "shell/game.h"

namespace platform {
class Model;
}

namespace game::mission_menu {

/// A tile, which is red while it is enemy ground.
class EmptyHexArea final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shown by the next Work.
    void SetZoneState(bool state) { _targetState = state; }
    /// A tile that has just been freed flashes before it clears.
    void Work();

    Ref<Model> redZone;

private:
    void OnCreate() override;

    Color captureColor;
    Color _defaultColor;
    bool _targetState = false;
};

}  // namespace game::mission_menu
