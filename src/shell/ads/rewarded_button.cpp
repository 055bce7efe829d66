/*
 * Keeps a button's look in step with whether a rewarded video is available and runs the owner's
 * callback on a tap. Init supplies the callback and the placement, then StartCheck starts a
 * routine that asks the service at a fixed interval and stores the answer in _look. OnClick acts
 * on that stored look and does not ask the service again.
 */
#include "shell/ads/rewarded_button.h"

#include "platform/services/adverts.h"
#include "platform/services/localization.h"
#include "platform/ui/button.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/line_info_manager.h"

namespace game::ads {

REGISTER_COMPONENT(RewardedButton);

void RewardedButton::Describe(Fields& fields) {
    fields.Child("adReadyParent", adReadyParent, "Ready");
    fields.Child("adNotReadyParent", adNotReadyParent, "Loading");
}

void RewardedButton::OnCreate() {
    GetButton().onClick.Listen(this, &RewardedButton::OnClick);
    // Brings both child objects in line with the stored look, whatever state they were laid out
    // in.
    SetLook(_look);
}

void RewardedButton::Init(Callback<> callback, std::string placementID) {
    _rewardedCallback = std::move(callback);
    _placementID = std::move(placementID);
}

void RewardedButton::StartCheck() {
    if (!_check.IsRunning()) _check = StartRoutine(CheckStatus());
}

void RewardedButton::StopCheck() {
    _check.Stop();
}

void RewardedButton::Hide() {
    // The check goes first, since another pass would replace the empty look with ready or loading.
    StopCheck();
    SetLook(Look::None);
}

Button& RewardedButton::GetButton() const {
    return *Get<Button>();
}

Routine RewardedButton::CheckStatus() {
    while (true) {
        const Look look = Use<Adverts>().IsRewardedAvailable() ? Look::Ready : Look::Loading;
        // Reports the offer only when the look turns to ready. Loading, ready, ready, loading,
        // ready sends two events, not three.
        if (look == Look::Ready && _look != Look::Ready) {
            analytics::AnalyticsController::RewardedVideoSuggested(_placementID);
        }
        SetLook(look);
        // Real time keeps the check going while the game clock is stopped.
        co_await RealSeconds(StatusUpdateInterval);
    }
}

void RewardedButton::SetLook(Look look) {
    _look = look;
    adReadyParent->SetActive(look == Look::Ready);
    adNotReadyParent->SetActive(look == Look::Loading);
}

void RewardedButton::OnClick() {
    // With neither look shown, a tap is ignored entirely, without even the click sound.
    if (_look == Look::None) return;
    if (_look == Look::Loading) {
        ui::LineInfoManager::Show(Translate(TEXT_KEY("ad_is_loading")));
    } else {
        // Stopped first, so that a callback that fails at once can start it again.
        StopCheck();
        _rewardedCallback();
    }
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

}  // namespace game::ads
