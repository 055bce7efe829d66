/*
 * Declares the view that shows the settings as switches and writes each change back to its
 * variable. The owner calls Init first, then Show and Hide as its page opens and closes.
 */
#pragma once

#include "shell/game.h"

namespace platform {
class Button;
}
namespace game::save {
class SaveLoadManager;
}

namespace game::ui {

class SettingButton;

/// The four switches and the privacy button. Every change is saved at once.
class SettingsView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Show();
    void Hide() { _isVisible = false; }

private:
    // Serves music, sound and power save directly, and is the last step of
    // OnVibrationToggleChange.
    void OnToggleChange(BoolVariable& setting, bool isOn);
    void OnVibrationToggleChange(bool isOn);
    void OnPrivacyClick();

    save::SaveLoadManager* saveLoadManager = nullptr;
    Ref<SettingButton> musicToggle;
    Ref<SettingButton> soundToggle;
    Ref<SettingButton> vibrationsToggle;
    Ref<SettingButton> powerSaveToggle;
    BoolVariable* isMusicOn = nullptr;
    BoolVariable* isSoundOn = nullptr;
    BoolVariable* isVibrationOn = nullptr;
    BoolVariable* isPowerSaveMode = nullptr;
    Ref<Button> privacyPolicyButton;

    // Cleared by Hide, so that the next Show can set the switches without feedback.
    bool _isVisible = false;
};

}  // namespace game::ui
