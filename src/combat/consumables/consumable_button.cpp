/*
 * Turns taps into a use or a rewarded video, depending on `_currentStatus`, which is worked out
 * from the count and the items still owed. A watched video adds to `_owed`, and CountUp moves
 * these items into the count one by one while the button swells. CreditRest cuts that short and
 * adds the remainder in one go when play stops or the component is destroyed.
 */
#include "combat/consumables/consumable_button.h"

#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/save/records.h"

namespace game::consumables {

REGISTER_COMPONENT(ConsumableButton);

namespace {
/// Each item of a video takes three of these: a wait, a swell and a return.
constexpr float CountBeat = 0.1F;
constexpr float CountScale = 1.2F;
}  // namespace

void ConsumableButton::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("loadoutEnabled", loadoutEnabled);
    fields.Require("consumableAmount", consumableAmount);
    fields.Require("consumableRVRewardAmount", consumableRVRewardAmount);
    fields.Require("usableBackgroundSprite", usableBackgroundSprite);
    fields.Require("rewardedBackgroundSprite", rewardedBackgroundSprite);
    fields.Child("button", button, ".");
    fields.Child("background", background, "View");
    fields.Child("backgroundShine", backgroundShine, "View");
    fields.Child("viewParent", viewParent, "View");
    fields.Child("amountSection", amountSection);
    fields.Child("amountLabel", amountLabel);
    fields.Child("rewardedIcon", rewardedIcon);
}

void ConsumableButton::Init(Callback<> onUse, Callback<> hideStatusChanged, std::string placementID) {
    _onUseCallback = std::move(onUse);
    _onHideStatusChanged = std::move(hideStatusChanged);
    _placementID = std::move(placementID);
    button->onClick.Listen(this, &ConsumableButton::ButtonClicked);
    consumableAmount->OnChanged.Listen(this, &ConsumableButton::ApplyStatus);
    // The loadout can be switched on or off remotely mid-fight: an empty button offers a video exactly while a tap on
    // it would play one.
    loadoutEnabled->OnChanged.Listen(this, [this](bool) { ApplyStatus(); });
    isPlaying->OnChanged.Listen(this, &ConsumableButton::OnPlayingChanged);
    // The button starts hidden, and its owner brings it up through UpdateInteractable.
    UpdateInteractable(false);
}

void ConsumableButton::OnPlayingChanged(bool isOn) {
    GetObject().SetActive(isOn);
    if (!isOn) CreditRest();
}

void ConsumableButton::UpdateInteractable(bool isInteractable) {
    if (_forceHide) return;
    button->SetInteractable(isInteractable);
    viewParent->SetActive(isInteractable);
    ApplyStatus();
}

void ConsumableButton::SetForceHideState(bool shouldForceHide) {
    // The order matters, because UpdateInteractable does nothing while `_forceHide` is set. To
    // hide, it has to run before the flag goes up. On release the flag is still up and this call
    // is ignored; the callback, run once the flag is down, lets the owner decide whether the
    // button may show.
    UpdateInteractable(!shouldForceHide);
    _forceHide = shouldForceHide;
    _onHideStatusChanged();
}

void ConsumableButton::ApplyStatus() {
    // Owed items count as stock: with a count of 0 and 2 owed the button stays Usable, so it does
    // not offer another video while the last one is being paid out.
    SetStatus(consumableAmount->Get() > 0 || _owed > 0 ? ConsumableStatus::Usable : ConsumableStatus::Rewarded);
}

void ConsumableButton::SetStatus(ConsumableStatus status) {
    if (!viewParent->IsActiveSelf()) return;
    const bool isEmpty = status == ConsumableStatus::Rewarded;
    const bool offersVideo = isEmpty && !loadoutEnabled->Get();
    // Reported on the change to Rewarded, not on each later refresh that finds the button still
    // empty.
    if (offersVideo && _currentStatus != status) analytics::AnalyticsController::RewardedVideoSuggested(_placementID);
    _currentStatus = status;

    background->sprite = isEmpty ? rewardedBackgroundSprite : usableBackgroundSprite;
    rewardedIcon->SetActive(offersVideo);
    amountSection->SetActive(!offersVideo);
    const std::string count = std::to_string(consumableAmount->Get());
    // The amount is hidden while a video is offered, so the red figure is seen only when the
    // loadout is on.
    amountLabel->SetText(isEmpty ? "<color=#FF0000>" + count + "</color>" : count);
}

void ConsumableButton::ButtonClicked() {
    if (_currentStatus == ConsumableStatus::Usable) {
        // Usable may rest on owed items alone. Until the first of them is counted there is nothing
        // to take, and the tap does nothing.
        if (consumableAmount->Get() > 0) _onUseCallback();
    } else if (!loadoutEnabled->Get()) {
        adsSystem->ShowCustomReward(_placementID, {this, &ConsumableButton::OnVideoEnded});
    }
}

void ConsumableButton::OnVideoEnded(bool wasWatched) {
    if (!wasWatched) return;
    // Another video may end before the last is counted up, so rewards add to what is still owed. A
    // negative reward counts as 0.
    _owed = SaturatingAdd(_owed, std::max(consumableRVRewardAmount->Get(), 0));
    ApplyStatus();
    // A count-up already under way needs no restart: it calls CountUp again after each item until
    // nothing is owed.
    if (!_counting.IsActive()) CountUp();
}

void ConsumableButton::CountUp() {
    if (_owed <= 0) return;
    _counting = Sequence(this)
                    .AppendInterval(CountBeat)
                    .AppendCallback([this] {
                        // The item leaves `_owed` before it joins the count, so it is never in
                        // both.
                        --_owed;
                        consumableAmount->Add(1);
                        // The video was counted on disk when it ended: each item it paid for follows at once.
                        save::Records::Flush();
                        backgroundShine->Play();
                    })
                    .Append(TweenScale(this, GetObject(), CountScale, CountBeat))
                    .Append(TweenScale(this, GetObject(), 1, CountBeat))
                    .OnComplete([this] { CountUp(); });
}

void ConsumableButton::CreditRest() {
    _counting.Kill();
    // A count-up killed in mid-swell would leave the button enlarged.
    GetObject().SetLocalScale(1);
    if (_owed > 0) save::Records::Flush();
    // The exchange empties `_owed` as it is read, so a second call, as when play stops and the
    // object is then destroyed, adds 0.
    consumableAmount->Add(std::exchange(_owed, 0));
}

}  // namespace game::consumables
