/*
 * Ties four switches to the shared variables that hold the settings. Show copies the variables
 * into the switches; a switch that changes reports to its listener, which writes the variable and
 * saves. Both directions pass through the same listeners, and _isVisible tells them apart. Init
 * attaches those listeners and so belongs before the first Show.
 */
#include "shell/ui/settings/settings_view.h"

#include "platform/services/consent.h"
#include "platform/services/haptics.h"
#include "platform/ui/button.h"
#include "shell/audio/sound_manager.h"
#include "shell/save/save_load_manager.h"
#include "shell/ui/settings/setting_button.h"

namespace game::ui {

REGISTER_COMPONENT(SettingsView);

void SettingsView::Describe(Fields& fields) {
    fields.Shared("saveLoadManager", saveLoadManager);
    fields.Child("musicToggle", musicToggle);
    fields.Child("soundToggle", soundToggle);
    fields.Child("vibrationsToggle", vibrationsToggle);
    fields.Child("powerSaveToggle", powerSaveToggle);
    fields.Shared("isMusicOn", isMusicOn);
    fields.Shared("isSoundOn", isSoundOn);
    fields.Shared("isVibrationOn", isVibrationOn);
    fields.Shared("isPowerSaveMode", isPowerSaveMode, "isPowerSaveModeOn");
    fields.Child("privacyPolicyButton", privacyPolicyButton);
}

void SettingsView::Init() {
    musicToggle->onValueChanged.Listen(this, [this](bool isOn) { OnToggleChange(*isMusicOn, isOn); });
    soundToggle->onValueChanged.Listen(this, [this](bool isOn) { OnToggleChange(*isSoundOn, isOn); });
    vibrationsToggle->onValueChanged.Listen(this, &SettingsView::OnVibrationToggleChange);
    powerSaveToggle->onValueChanged.Listen(this, [this](bool isOn) { OnToggleChange(*isPowerSaveMode, isOn); });
    privacyPolicyButton->onClick.Listen(this, &SettingsView::OnPrivacyClick);
    _isVisible = false;
}

void SettingsView::Show() {
    // A switch starts off, so on the first Show a setting that is on counts as a change: it is
    // written back with the same value and saved.
    musicToggle->SetOn(isMusicOn->Get());
    soundToggle->SetOn(isSoundOn->Get());
    vibrationsToggle->SetOn(isVibrationOn->Get());
    powerSaveToggle->SetOn(isPowerSaveMode->Get());
    // Set last, so that the changes raised by the SetOn calls above stay silent when the page
    // opens.
    _isVisible = true;
}

void SettingsView::OnToggleChange(BoolVariable& setting, bool isOn) {
    // Written before the save, so that SaveSettingsData runs with the new value in place.
    setting.Set(isOn);
    if (_isVisible) audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    saveLoadManager->SaveSettingsData(true);
}

// The switches are set from their settings each time the page opens, which is no tap: only a tap buzzes, as only a tap
// clicks.
void SettingsView::OnVibrationToggleChange(bool isOn) {
    // Comes before Play, so that the buzz is requested under the new state.
    Use<Haptics>().SetEnabled(isOn);
    if (_isVisible) Use<Haptics>().Play(HapticPreset::HeavyImpact);
    OnToggleChange(*isVibrationOn, isOn);
}

void SettingsView::OnPrivacyClick() {
    if (Use<Consent>().IsInConsentRegion()) Use<Consent>().ShowSettings();
}

}  // namespace game::ui
