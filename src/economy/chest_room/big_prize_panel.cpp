/*
 * Presents the weapon won as the big prize and lets the player equip it or just go on. Init fills
 * in the icon and name and starts listening for the shared event that a chest raises when it holds
 * the prize. That event calls Show, and both buttons end in Hide, which stops the listening, so
 * each visit with a weapon prize needs its own Init.
 */
#include "economy/chest_room/big_prize_panel.h"

#include "combat/weapons/weapon_system.h"
#include "economy/chest_room/chest_room_system.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/pop_tween.h"

namespace game::chest_room {

REGISTER_COMPONENT(BigPrizePanel);

void BigPrizePanel::Describe(Fields& fields) {
    fields.Shared("chestRoomSystem", chestRoomSystem);
    fields.Shared("bigPrizeFoundEvent", bigPrizeFoundEvent);
    fields.Child("rewardNameLabel", rewardNameLabel);
    fields.Child("continueButton", continueButton);
    fields.Child("equipButton", equipButton);
    fields.Child("rewardSection", rewardSection);
    fields.Child("weaponIcon", weaponIcon);
}

void BigPrizePanel::OnCreate() {
    continueButton->onClick.Listen(this, &BigPrizePanel::Hide);
    equipButton->onClick.Listen(this, &BigPrizePanel::EquipWeapon);
}

void BigPrizePanel::Init(const ChestRoomRewardResult& rewardResult) {
    weaponIcon->sprite = rewardResult.Icon;
    // The key is read here and again in EquipWeapon, so it has to name the same weapon until the
    // panel is closed.
    rewardNameLabel->SetText(chestRoomSystem->weaponSystem->GetModel(chestRoomSystem->WeaponRewardKey).name);
    // A visit that never found the prize left its listener behind.
    bigPrizeFoundEvent->Remove(this);
    bigPrizeFoundEvent->Listen(this, &BigPrizePanel::Show);
}

void BigPrizePanel::Show() {
    constexpr float PopScale = 1.5F, PopDuration = 0.4F, SettleDuration = 0.2F;
    View().Show();
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("coin_reward"));
    // The section starts from nothing, so that the pop grows it into view.
    rewardSection->SetLocalScale(0);
    ui::TweenPop(this, *rewardSection, PopScale, PopDuration, SettleDuration);
}

void BigPrizePanel::EquipWeapon() {
    chestRoomSystem->weaponSystem->EquipWeapon(chestRoomSystem->WeaponRewardKey);
    Hide();
}

void BigPrizePanel::Hide() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    // Without this, a later prize event would open the panel with the old weapon on it.
    bigPrizeFoundEvent->Remove(this);
    View().Hide();
}

}  // namespace game::chest_room
