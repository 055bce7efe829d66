#pragma once

#include "combat/player/character_state.h"
#include "shell/ui/page.h"

namespace platform {
class PointerArea;
}

namespace game::hud {

/// The control that is held to lean out and aim, or to fire a mounted gun. It is there whenever he could.
class AimButtonView final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void SetForceHideState(bool forceHide);
    bool IsForceHidden() const { return _forceHide; }

    Ref<PointerArea> aimTrigger;

private:
    void OnStart() override;
    void OnAimTriggerClicked();
    void SetViewState();

    player::CharacterStateVariable* characterState = nullptr;
    IntVariable* bulletCount = nullptr;
    BoolVariable* isReloading = nullptr;
    bool _forceHide = false;
};

}  // namespace game::hud
