/*
 * Runs one chest of the room from its entrance to its reward. The page calls Show and then
 * PlayIdleAnimation, and a tap with a key in hand marks the chest open, tells the page through
 * OnOpened and starts OpenChest. That routine draws the reward from the shared chest room system,
 * sends it flying or announces the big prize, and reveals the amount once the key animation is
 * over. SetClosed makes the chest ready for the next visit.
 */
#include "economy/chest_room/chest_room_item_view.h"

#include "economy/chest_room/chest_room_consumable_view.h"
#include "economy/chest_room/chest_room_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_flight.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/pop_tween.h"

namespace game::chest_room {

REGISTER_COMPONENT(ChestRoomItemView);

namespace {

using audio::SoundManager;

constexpr float PopScale = 1.2F;
constexpr float ShakeAngle = 5, ShakeBackAngle = -3, ShakeInterval = 2.5F;
constexpr float RewardDelay = 0.5F;

/// One icon for each of a few, and one for two of many.
int FlyingIconCount(int amount) {
    // 20 gives 20 icons, 40 gives 25 because half of it is below Few, 100 gives 50, and 300 stops
    // at 125. The lower bound keeps the count from dropping just after 25.
    constexpr int Few = 25, Most = 125;
    return amount <= Few ? amount : Clamp(amount / 2, Few, Most);
}

}  // namespace

void ChestRoomItemView::Describe(Fields& fields) {
    fields.Shared("chestRoomSystem", chestRoomSystem);
    fields.Shared("bigPrizeFoundEvent", bigPrizeFoundEvent);
    fields.Child("contentParent", contentParent);
    fields.Child("chestClosedObject", chestClosedObject, "Closed");
    fields.Child("chestOpenObject", chestOpenObject, "Open");
    fields.Child("rewardSection", rewardSection);
    fields.Child("rewardIcon", rewardIcon);
    fields.Child("rewardAmountLabel", rewardAmountLabel);
    fields.Child("multiplierSection", multiplierSection);
    fields.Child("multiplierLabel", multiplierLabel, "MultiplierSection/Label");
    fields.Child("chestOpenParticleParent", chestOpenParticleParent);
    fields.Child("objectFlow", objectFlow);
    fields.Child("keyIcon", keyIcon);
    fields.Require("flightTemplates", flightTemplates);
}

void ChestRoomItemView::OnCreate() {
    chestRoomSystem->chestRoomLootStep->OnChanged.Listen(this, &ChestRoomItemView::UpdateMultiplierView);
    contentParent->Get<PointerArea>()->onDown.Listen(this, &ChestRoomItemView::OnPointerDown);
    SetClosed();
}

void ChestRoomItemView::SetClosed() {
    IsOpen = false;
    // A pop or shake still running would bring the sections back after they are scaled to 0.
    KillTweens(this);
    for (Object* section : {contentParent, multiplierSection, rewardSection}) section->SetLocalScale(0);
    chestOpenParticleParent->SetActive(false);
}

void ChestRoomItemView::Show() {
    SoundManager::PlaySoundEffect(SOUND_KEY("reward_pop"));
    chestClosedObject->SetActive(true);
    chestOpenObject->SetActive(false);
    ui::TweenPop(this, *contentParent, PopScale, 0.3F, 0.15F);
}

void ChestRoomItemView::PlayIdleAnimation() {
    // The page starts the shaking after the last chest has appeared, and by then the player may
    // have opened this one.
    if (IsOpen) return;
    const auto tilt = [this](float degrees, float seconds) {
        return TweenLocalRotate(this, *chestClosedObject, Euler(0, 0, degrees), seconds);
    };
    // One round lasts 2.95 seconds, of which 2.5 are rest. ShouldPlaySFX is read anew in each
    // round, so a chest that takes over the sound is heard from its next shake.
    _idleAnimationSequence = Sequence(this)
                                 .Append(tilt(ShakeAngle, 0.2F))
                                 .AppendCallback([this] {
                                     if (ShouldPlaySFX) SoundManager::PlaySoundEffect(SOUND_KEY("chest_shake"));
                                 })
                                 .Append(tilt(ShakeBackAngle, 0.15F))
                                 .Append(tilt(0, 0.1F))
                                 .AppendInterval(ShakeInterval)
                                 .SetLoops(Tween::Forever);
}

void ChestRoomItemView::UpdateMultiplierView() {
    // An open chest has no more use for the multiplier, and at loot step 0 none is announced.
    if (IsOpen || chestRoomSystem->chestRoomLootStep->Get() == 0) return;
    // At most two decimals, and no trailing zeros: 1.5 gives "x1.5" and 2 gives "x2".
    multiplierLabel->SetText(FormatText("x{0:0.##}", chestRoomSystem->GetMultiplier()));
    ui::TweenPop(this, *multiplierSection, PopScale, 0.15F, 0.1F);
}

void ChestRoomItemView::OnPointerDown() {
    if (IsOpen) return ui::LineInfoManager::Show(Translate(TEXT_KEY("chest_already_open")));
    if (chestRoomSystem->playerKeyAmount->Get() <= 0)
        return ui::LineInfoManager::Show(Translate(TEXT_KEY("no_keys_left")));

    SoundManager::PlaySoundEffect(SOUND_KEY("chest_open"));
    SoundManager::PlaySoundEffect(SOUND_KEY("chest_room_loot"));
    chestClosedObject->SetActive(false);
    chestOpenObject->SetActive(true);
    // This has to come before OnOpened and OpenChest. The page looks for chests that are still
    // closed, both to pass on the shake sound and to tell when the room is done, and must not
    // count this one. It also turns away a second tap.
    IsOpen = true;
    // A multiplier pop that is still running would scale the section up again over the open chest.
    KillTweens(multiplierSection);
    multiplierSection->SetLocalScale(0);
    // The shaking loops forever, so it has to be ended by hand.
    _idleAnimationSequence.Kill();
    OnOpened.Raise();
    StartRoutine(OpenChest());
}

Routine ChestRoomItemView::OpenChest() {
    // The strip counts from what it saw before the grant.
    ui::PanelManager::Get<ChestRoomConsumableView>()->GetObject().SetAsLastSibling();
    const ChestRoomRewardResult result = chestRoomSystem->OpenRandomChest();
    rewardIcon->sprite = result.Icon;
    // Icon and amount are filled in while the section is still scaled to 0, and it pops up at the
    // end of this routine.
    rewardAmountLabel->SetText(FormatText("{0:n0}", result.Amount));
    FlyReward(result);

    // The key fades in and grows for 0.2 seconds, then the particles start and it shrinks for 0.3.
    // That adds up to RewardDelay, so the reward pops up just as the key is gone. A change to one
    // of these times needs a change to the other.
    Sequence(this)
        .Append(TweenFade(this, *keyIcon, 1, 0.2F))
        .Join(TweenScale(this, keyIcon->GetObject(), PopScale, 0.2F))
        .AppendCallback([this] { chestOpenParticleParent->SetActive(true); })
        .Append(TweenScale(this, keyIcon->GetObject(), 0, 0.3F));
    co_await Seconds(RewardDelay);
    ui::TweenPop(this, *rewardSection, PopScale, 0.4F, 0.2F);
}

void ChestRoomItemView::FlyReward(const ChestRoomRewardResult& result) {
    const RewardType type = result.RewardType;
    // Nothing flies for the weapon; the event opens the BigPrizePanel instead. Returning here also
    // keeps Special, which comes after the four other types, out of the template lookup.
    if (type == RewardType::Special) return bigPrizeFoundEvent->Raise();

    // The list needs one entry for each of Money, Gold, MedKit and Grenade, in that order; `at`
    // throws if it is too short. Projectile and amount are set before any branch below starts the
    // flight.
    objectFlow->Projectile = flightTemplates.at(static_cast<std::size_t>(type));
    objectFlow->ProjectileAmount = FlyingIconCount(result.Amount);
    if (type == RewardType::Money) return ui::FlyToCounter(*objectFlow, CurrencyType::Money);
    if (type == RewardType::Gold) return ui::FlyToCounter(*objectFlow, CurrencyType::Gold);
    const auto* strips = ui::PanelManager::Get<ChestRoomConsumableView>();
    // Consumables have no currency counter, so their icons head for the strip of their kind.
    objectFlow->Target = type == RewardType::MedKit ? strips->medKitFlowTarget : strips->grenadeFlowTarget;
    objectFlow->Flow();
}

}  // namespace game::chest_room
