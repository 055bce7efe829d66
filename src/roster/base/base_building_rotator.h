#pragma once

#include "shell/game.h"

namespace game::previews {
class ModelViewRotator;
}

namespace game::base {

/// Beside a PointerArea: lets a drag turn the base.
class BaseBuildingRotator final : public Component {
public:
    /// The turntable stands outside the page's template, so the renderer sets it.
    Ref<previews::ModelViewRotator> rotator;

private:
    void OnCreate() override;
};

}  // namespace game::base
