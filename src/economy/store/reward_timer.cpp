#include "economy/store/reward_timer.h"

#include "platform/ui/ui.h"
#include "shell/ads/rewarded_button.h"
#include "shell/ui/time_span_functions.h"

namespace game::store {

REGISTER_COMPONENT(RewardTimer);

void RewardTimer::Describe(Fields& fields) {
    fields.Child("remainingTimeText", remainingTimeText);
    fields.Child("countdown", countdown);
    fields.Child("adViewParent", adViewParent);
    fields.Child("rewardedButton", rewardedButton, ".");
}

void RewardTimer::Update() {
    // As each second of the countdown comes, and at once when the time comes: back from the background, the first tap
    // must find it ready.
    if (Time::PreciseRealNow() >= _nextViewTime || RewardTime <= WallClock::Now()) UpdateView();
}

void RewardTimer::UpdateView() {
    // A clock that was set back must not lock the item until it has caught up.
    RewardTime = WallClock::AtMostAhead(RewardTime, Interval);
    const TimeSpan remaining = RewardTime - WallClock::Now();
    _nextViewTime = Time::PreciseRealNow() + ui::TimeSpanFunctions::SecondsToNextTick(remaining);
    remaining > TimeSpan{} ? SetInactive(remaining) : SetActive();
}

void RewardTimer::SetActive() {
    SetLocked(false);
    rewardedButton->StartCheck();
}

void RewardTimer::SetInactive(TimeSpan remainingTime) {
    SetLocked(true);
    rewardedButton->StopCheck();
    remainingTimeText->SetText(ui::TimeSpanFunctions::GetCountdownText(remainingTime));
}

void RewardTimer::SetLocked(bool isLocked) {
    SetEnabled(isLocked);
    countdown->SetActive(isLocked);
    adViewParent->SetActive(!isLocked);
    rewardedButton->GetButton().SetInteractable(!isLocked);
}

}  // namespace game::store
