#pragma once

#include "combat/player/character_state.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::hud {

/// Shows the rounds left and reloads early. It is gone while he is shooting.
class ReloadButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once released, it comes back with the next change that it shows.
    void SetForceHide(bool shouldHide);

private:
    void OnStart() override;
    void SetInteractable(bool isInteractable);
    void UpdateButtonStatus();
    void ButtonClicked();

    Ref<Button> button;
    Ref<Object> contentParent, arrowParent;
    Ref<Text> ammoCountLabel;
    BoolVariable* isReloadButtonEnabled = nullptr;
    BoolVariable* isReloading = nullptr;
    BoolVariable* isPlaying = nullptr;
    IntVariable* bulletCount = nullptr;
    player::CharacterStateVariable* characterState = nullptr;
    bool _isForceHide = false;
    Tween _spin;
};

}  // namespace game::hud
