/*
 * Ends a running trial and offers the same weapon for keeps. ShowAndWaitUntilClose takes the loan
 * back, presents the weapon and waits for the page to hide. Declining hides it directly; accepting
 * adds the weapon and hides the page once the loot page has closed.
 */
#include "roster/trial/weapon_upsell_page.h"

#include "campaign/results/loot_page.h"
#include "combat/weapons/weapon_system.h"
#include "platform/ui/ui.h"
#include "roster/trial/try_weapon_system.h"
#include "roster/trial/weapon_showcase.h"
#include "shell/audio/sound_manager.h"

namespace game::trial {

REGISTER_COMPONENT(WeaponUpsellPage);

void WeaponUpsellPage::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("tryWeaponSystem", tryWeaponSystem);
    fields.Child("showcase", showcase);
    fields.Child("noThanksButton", noThanksButton);
    fields.Child("takeButton", takeButton);
}

void WeaponUpsellPage::OnCreate() {
    noThanksButton->onClick.Listen(this, &WeaponUpsellPage::OnClickSkipButton);
    takeButton->onClick.Listen(this, &WeaponUpsellPage::TakeWeapon);
}

Routine WeaponUpsellPage::ShowAndWaitUntilClose() {
    // The loan ends before the offer, so accepting adds the weapon anew and declining needs no
    // clean-up. The key read next outlives the trial.
    tryWeaponSystem->DisableLastTriedWeapon();
    const weapons::WeaponModel& model = weaponSystem->GetModel(tryWeaponSystem->lastTriedWeaponKey->Get());
    showcase->Prepare(Sprite::Find(model.iconPath), model.name);
    View().Show();
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("offer"));
    showcase->Pop();
    co_await ui::UntilHidden(this);
}

void WeaponUpsellPage::OnClickSkipButton() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    Hide();
}

void WeaponUpsellPage::TakeWeapon() {
    const std::string key = tryWeaponSystem->lastTriedWeaponKey->Get();
    weaponSystem->AddWeapon(key);
    // The page stays up beneath the loot page, where another tap would add the weapon and the
    // listener a second time.
    View().SetInteractable(false);
    auto* loot = ui::PanelManager::Get<results::LootPage>();
    loot->View().onHide.Listen(this, &WeaponUpsellPage::Hide);
    loot->ShowLoots({}, {results::WeaponLootData{key}});
}

}  // namespace game::trial
