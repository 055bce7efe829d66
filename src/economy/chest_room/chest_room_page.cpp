/*
 * Runs a visit to the chest room, from the check for enough keys to the moment the page is closed.
 * Present resets the room, announces the big prize and brings in the chests one by one. From then
 * on the page reacts: an opened chest reports through OnOpened, and each change of the shared key
 * count decides whether the key slots, the offer of more keys or the continue button is on show.
 * Both closing buttons lead to Hide, which readies the chests for the next visit and lets the
 * waiting caller go on.
 */
#include "economy/chest_room/chest_room_page.h"

#include "economy/chest_room/big_prize_panel.h"
#include "economy/chest_room/chest_room_item_view.h"
#include "economy/chest_room/chest_room_rewarded_button.h"
#include "economy/chest_room/chest_room_system.h"
#include "economy/chest_room/key_slot_view.h"
#include "platform/particles/particle_emitter.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/pop_tween.h"

namespace game::chest_room {

REGISTER_COMPONENT(ChestRoomPage);

namespace {

constexpr float PopScale = 1.2F, PopDuration = 0.3F, SettleDuration = 0.15F;
constexpr float SoundDelay = 0.35F, PrizeDelay = 0.15F, PrizePopDuration = 0.4F, PrizeSettleDuration = 0.2F;
constexpr float ChestInterval = 0.1F;
/// By reward type.
constexpr std::array RewardNameKeys{TEXT_KEY("money"), TEXT_KEY("gold"), TEXT_KEY("medkit"), TEXT_KEY("grenade")};

void PopIn(const Owner* owner, Object& object) {
    ui::TweenPop(owner, object, PopScale, PopDuration, SettleDuration);
}

void ScaleTo(const Owner* owner, Object& object, float scale) {
    // The object may still be on its way to another scale, as when keys arrive while the slots
    // shrink. Two tweens would then pull it both ways.
    KillTweens(&object);
    TweenScale(owner, object, scale, PopDuration);
}

}  // namespace

// A caller can await this in any case: without enough keys it ends at once, otherwise when the
// player closes the page.
Routine ChestRoomPage::VisitIfDue() {
    if (!Asset<ChestRoomSystem>().IsEnoughKeyCollected()) co_return;
    co_await ui::PanelManager::Get<ChestRoomPage>()->ShowAndWaitUntilClose();
}

void ChestRoomPage::Describe(Fields& fields) {
    fields.Shared("chestRoomSystem", chestRoomSystem);
    fields.Require("chestTemplate", chestTemplate);
    fields.Shared("playerKeyAmount", playerKeyAmount);
    fields.Child("moreKeysRewardedButton", moreKeysRewardedButton, "MoreKeysButton");
    fields.Child("chestGrid", chestGrid);
    fields.Child("keySlotParent", keySlotParent);
    fields.Require("keySlots", keySlots);
    fields.Child("bigPrizeSection", bigPrizeSection);
    fields.Child("bigPrizeIcon", bigPrizeIcon);
    fields.Child("bigPrizeDescriptionLabel", bigPrizeDescriptionLabel, "BigPrizeTag/Label");
    fields.Child("bestPrizeAnnounceParticle", bestPrizeAnnounceParticle);
    fields.Child("rewardedButtonGroup", rewardedButtonGroup);
    fields.Child("noThanksButton", noThanksButton);
    fields.Child("continueButton", continueButton);
    fields.Child("bigPrizePanel", bigPrizePanel);
}

void ChestRoomPage::OnCreate() {
    for (int i = 0; i < ChestRoomSystem::ChestCount; ++i) {
        _chests.emplace_back(Instantiate<ChestRoomItemView>(chestTemplate, chestGrid));
        _chests.back()->OnOpened.Listen(this, &ChestRoomPage::OnChestOpened);
    }
    // All chests shake together, so just the first one starts with sound.
    _chests.front()->ShouldPlaySFX = true;
    playerKeyAmount->OnChanged.Listen(this, &ChestRoomPage::OnKeyAmountChanged);
    noThanksButton->onClick.Listen(this, &ChestRoomPage::Hide);
    continueButton->onClick.Listen(this, &ChestRoomPage::Hide);
}

Routine ChestRoomPage::ShowAndWaitUntilClose() {
    // A page that is already on show is not presented again, since that would reset the room in
    // the middle of a visit. The caller then just waits for it to close.
    if (!IsVisible()) StartRoutine(Present());
    co_await ui::UntilHidden(this);
}

Routine ChestRoomPage::Present() {
    // The room is reset before the big prize is drawn, so that the prize belongs to the new visit.
    chestRoomSystem->ResetRoom();
    SetBigPrizeInfo();
    View().Show();
    auto* counters = ui::PanelManager::Get<ui::CurrencyView>();
    counters->Show();
    counters->View().SetFrontOf(GetObject());
    continueButton->GetObject().SetActive(false);
    // These sections start from nothing and are scaled up later: the prize and the key slots in
    // this routine, the button group when the keys run out.
    for (Object* section : {rewardedButtonGroup, bigPrizeSection, keySlotParent}) section->SetLocalScale(0);
    bestPrizeAnnounceParticle->Play();
    co_await Seconds(SoundDelay);

    audio::SoundManager::PlaySoundEffect(SOUND_KEY("reward_multiplier"));
    co_await Seconds(PrizeDelay);
    ui::TweenPop(this, *bigPrizeSection, PopScale, PrizePopDuration, PrizeSettleDuration);
    // The prize sound comes after 0.35 seconds and the prize at 0.5. This wait puts the key slots
    // and the first chest at 0.9, when the prize has grown to its full pop.
    co_await Seconds(PrizePopDuration);

    PopIn(this, *keySlotParent);
    for (ChestRoomItemView* chest : _chests) {
        chest->Show();
        co_await Seconds(ChestInterval);
    }
    // Started in one go after the last entrance, so that the chests shake in step. Those opened in
    // the meantime skip it.
    for (ChestRoomItemView* chest : _chests) chest->PlayIdleAnimation();
}

void ChestRoomPage::SetBigPrizeInfo() {
    const ChestRoomRewardResult prize = chestRoomSystem->GenerateBigPrize();
    // The weapon has to be handled apart, as RewardNameKeys has no entry for Special. It is also
    // the one prize that BigPrizePanel shows, so the panel is set up in this branch alone.
    if (prize.RewardType == RewardType::Special) {
        bigPrizeIcon->sprite = prize.Icon;
        bigPrizePanel->Init(prize);
        bigPrizeDescriptionLabel->SetKey(TEXT_KEY("free_weapon"));
    } else {
        const std::string name = Translate(RewardNameKeys.at(static_cast<std::size_t>(prize.RewardType)));
        // An amount of 500 gives "500x" and the translated name of the reward.
        bigPrizeDescriptionLabel->SetText(FormatText("{0}x {1}", prize.Amount, name));
    }
}

// One closed chest at a time makes the sound of them all.
void ChestRoomPage::OnChestOpened() {
    // The first closed chest in grid order takes the sound. If chest 5 is opened while chest 1 is
    // closed, chest 1 is found again and nothing changes; once chest 1 is open, the next closed
    // one takes over.
    const auto closed = std::ranges::find(_chests, false, [](ChestRoomItemView* chest) { return chest->IsOpen; });
    if (closed != _chests.end()) (*closed)->ShouldPlaySFX = true;
}

void ChestRoomPage::OnKeyAmountChanged(int keys) {
    KeySlotView::ShowCount(keySlots, keys);
    // This is asked before the key count, because the last chest may also use the last key, and
    // more keys are of no use when nothing is left to open. It relies on a chest setting IsOpen
    // before its key is spent.
    if (std::ranges::all_of(_chests, [](ChestRoomItemView* chest) { return chest->IsOpen; })) {
        continueButton->GetObject().SetActive(true);
        continueButton->GetObject().SetLocalScale(0);
        PopIn(this, continueButton->GetObject());
        ScaleTo(this, *keySlotParent, 0);
        return;
    }
    // Going from 2 keys to 1 keeps the slots and hides the offer. Going from 1 to 0 shrinks the
    // slots, pops in the offer and lets the player decline it. New keys turn all of this back.
    const bool isOut = keys <= 0;
    noThanksButton->SetInteractable(isOut);
    ScaleTo(this, *keySlotParent, isOut ? 0 : 1);
    if (isOut) {
        moreKeysRewardedButton->Enable();
        PopIn(this, *rewardedButtonGroup);
    } else {
        moreKeysRewardedButton->Disable();
        ScaleTo(this, *rewardedButtonGroup, 0);
    }
}

void ChestRoomPage::Hide() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    View().Hide();
    // Chests are kept from visit to visit, so each one has to be closed again here; otherwise the
    // next visit would begin with open chests that refuse a tap.
    for (ChestRoomItemView* chest : _chests) chest->SetClosed();
}

}  // namespace game::chest_room
