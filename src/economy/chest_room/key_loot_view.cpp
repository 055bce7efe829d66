/*
 * Slides a strip of key slots in from the right, pops up the found key, flies it into its slot and
 * slides the strip out again. Show starts the Present routine afresh each time, and Dismiss cuts
 * it short when the player leaves or restarts. Both stop the routine and its tweens together, so
 * neither goes on without the other.
 */
#include "economy/chest_room/key_loot_view.h"

#include "economy/chest_room/key_slot_view.h"
#include "platform/ui/ui.h"
#include "shell/ui/pop_tween.h"

namespace game::chest_room {

REGISTER_COMPONENT(KeyLootView);

namespace {

constexpr float MoveDuration = 0.2F;
constexpr float PopScale = 1.1F, PopDuration = 0.3F, SettleDuration = 0.15F;
constexpr float Pause = 0.5F, FlightDuration = 0.5F, LandedScale = 0.4F;

}  // namespace

void KeyLootView::Describe(Fields& fields) {
    fields.Require("keySlots", keySlots);
    fields.Shared("playerKeyAmount", playerKeyAmount);
    fields.Shared("backToMenuEvent", backToMenuEvent);
    fields.Shared("restartEvent", restartEvent);
    fields.Child("contentParent", contentParent);
    fields.Child("keyFoundSection", keyFoundSection);
    fields.Child("keyItemTransform", keyItemTransform, "KeyItem");
    fields.Add("positionOffset", positionOffset);
}

void KeyLootView::OnCreate() {
    // The layout holds the shown position; it is remembered before the strip is moved out of
    // sight.
    _shownX = contentParent->AnchoredPosition().x;
    contentParent->SetAnchoredPosition(contentParent->AnchoredPosition() + Vec2(positionOffset, 0));
    backToMenuEvent->Listen(this, &KeyLootView::Dismiss);
    restartEvent->Listen(this, &KeyLootView::Dismiss);
}

void KeyLootView::Dismiss() {
    if (!IsVisible()) return;
    StopAllRoutines();
    KillTweens(this);
    // The killed tween may have left the strip anywhere, so it is put back at its hidden place for
    // the next Show.
    contentParent->SetAnchoredPosition({_shownX + positionOffset, contentParent->AnchoredPosition().y});
    View().Hide();
}

void KeyLootView::Show(Vec3 startPosition) {
    StopAllRoutines();
    KillTweens(this);
    StartRoutine(Present({startPosition.x, startPosition.y, 0}));
}

Routine KeyLootView::Present(Vec3 startPosition) {
    // The amount already includes the new key: with 2 keys, one slot is shown filled and the key
    // flies to index 1. The clamp keeps the index inside the row.
    const int keysBefore = Clamp(playerKeyAmount->Get(), 1, static_cast<int>(keySlots.size())) - 1;
    KeySlotView::ShowCount(keySlots, keysBefore);
    const Ref<KeySlotView> slot = keySlots[static_cast<std::size_t>(keysBefore)];
    View().Show();
    TweenAnchoredX(this, *contentParent, _shownX, MoveDuration);

    // An earlier flight left the key hidden, shrunk and away from its origin.
    keyItemTransform->SetActive(true);
    keyItemTransform->SetLocalScale(1);
    keyItemTransform->SetLocalPosition(Vec3(0));
    keyFoundSection->SetLocalScale(0);
    keyFoundSection->SetPosition(startPosition);
    ui::TweenPop(this, *keyFoundSection, PopScale, PopDuration, SettleDuration);
    // The wait is 0.95 seconds, longer than the strip's 0.2 second slide, so the slot is at rest
    // when its position is read below.
    co_await Seconds(PopDuration + SettleDuration + Pause);

    TweenMove(this, *keyItemTransform, slot->keyFlowTarget->Position(), FlightDuration);
    TweenScale(this, *keyItemTransform, LandedScale, FlightDuration);
    co_await Seconds(FlightDuration);

    slot->SetFilled(true);
    keyItemTransform->SetActive(false);
    TweenScale(this, *keyFoundSection, 0, PopDuration);
    co_await Seconds(Pause);

    TweenAnchoredX(this, *contentParent, _shownX + positionOffset, MoveDuration);
    co_await Seconds(MoveDuration);
    View().Hide();
}

}  // namespace game::chest_room
