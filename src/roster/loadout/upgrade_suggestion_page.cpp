/*
 * Shows a weapon with a damage figure and lets the player choose between the armory and playing
 * on. Show stores the callback and the weapon's type, which the two buttons use later, so it has
 * to come before any tap.
 */
#include "roster/loadout/upgrade_suggestion_page.h"

#include "combat/weapons/weapon_system.h"
#include "platform/ui/ui.h"
#include "roster/armory/armory_page.h"

namespace game::loadout {

REGISTER_COMPONENT(UpgradeSuggestionPage);

void UpgradeSuggestionPage::Describe(Fields& fields) {
    fields.Child("upgradeButton", upgradeButton);
    fields.Child("playButton", playButton);
    fields.Child("weaponImage", weaponImage);
    fields.Child("damageValueText", damageValueText);
    fields.Shared("weaponSystem", weaponSystem);
}

void UpgradeSuggestionPage::OnCreate() {
    upgradeButton->onClick.Listen(this, &UpgradeSuggestionPage::OnUpgradeButtonClicked);
    playButton->onClick.Listen(this, &UpgradeSuggestionPage::OnPlayButtonClicked);
}

void UpgradeSuggestionPage::Show(const std::string& weaponKey, int damageValue, Callback<> playCallback) {
    _playCallback = std::move(playCallback);
    View().Show();
    const weapons::WeaponModel& model = weaponSystem->GetModel(weaponKey);
    _type = model.type;
    weaponImage->sprite = Sprite::Find(model.iconPath);
    damageValueText->SetText(std::to_string(damageValue));
}

void UpgradeSuggestionPage::OnUpgradeButtonClicked() {
    armory::ArmoryPage::Open(_type);
    Hide();
}

void UpgradeSuggestionPage::OnPlayButtonClicked() {
    // The callback runs while the page is still visible, and Hide follows. A callback that showed
    // this same page again would have it closed at once.
    _playCallback();
    Hide();
}

}  // namespace game::loadout
