/*
 * Plays adverts as prompts and reports their course through the advert signals. Show records the
 * advert, suspends time and opens a prompt; the answer, from the player or from the script in Run,
 * is queued, and Finish raises the signals on the next Loading phase. At most one advert is under
 * way at a time.
 */
#include "platform/services/local/local_adverts.h"

#include "platform/core/time.h"

namespace platform {
namespace {

constexpr float ScriptedSeconds = 0.25F;

}  // namespace

bool LocalAdverts::CanShow() const {
    return _outcome != AdOutcome::None && !_showing;
}

bool LocalAdverts::IsRewardedAvailable(AdKind kind) const {
    return CanShow() && (kind == AdKind::Normal || _hasHighValueVideo);
}

bool LocalAdverts::IsInterstitialAvailable(AdKind kind) const {
    // Under Fail an interstitial is simply unavailable, while a rewarded video is still offered
    // and then fails when shown.
    return CanShow() && _outcome != AdOutcome::Fail && (kind == AdKind::Normal || _hasHighValueInterstitial);
}

void LocalAdverts::ShowRewarded(std::string_view placement, AdKind kind) {
    // The outcome of the video under way also answers a second tap on its button.
    if (_showing && _showing->prompt == Prompt::RewardedVideo) return;
    AdInfo info{std::string(placement), kind};
    if (IsRewardedAvailable(kind) && _outcome != AdOutcome::Fail) return Show(Prompt::RewardedVideo, info, _outcome);
    // Raised on the next frame, not from within this call.
    _nextFrame.emplace_back([this, info] { OnRewardedShowFailed.Raise(info); });
}

void LocalAdverts::ShowInterstitial(std::string_view placement, AdKind kind) {
    if (IsInterstitialAvailable(kind)) Show(Prompt::Interstitial, {std::string(placement), kind}, _outcome);
}

void LocalAdverts::Show(Prompt prompt, AdInfo info, AdOutcome outcome) {
    _showing = Showing{prompt, std::move(info), outcome};
    Time::SetSuspended(true);
    const auto onAnswer = [this](bool isYes) { _nextFrame.emplace_back([this, isYes] { Finish(isYes); }); };
    Use<ServicePrompts>().Open(prompt, {this, onAnswer});
}

void LocalAdverts::Finish(bool wasWatched) {
    if (!_showing) return;
    const Showing shown = *_showing;
    // Cleared before the signals are raised, so that a listener may start another advert at once.
    _showing.reset();
    Time::SetSuspended(false);
    if (shown.prompt == Prompt::Interstitial) return OnInterstitialClosed.Raise(shown.info);
    if (wasWatched) OnRewarded.Raise(shown.info);
    OnRewardedClosed.Raise(shown.info);
}

void LocalAdverts::RequestBanner(std::string_view unit) {
    if (_outcome == AdOutcome::None) return;
    if (_banner == Banner::None) _banner = Banner::Loading;
    _nextFrame.emplace_back([this, info = AdInfo{std::string(unit)}] {
        // The banner was destroyed while it loaded.
        if (_banner == Banner::None) return;
        _banner = Banner::Loaded;
        OnBannerLoaded.Raise(info);
    });
}

void LocalAdverts::ShowBanner() {
    Use<ServicePrompts>().SetBannerShown(_banner == Banner::Loaded);
}

void LocalAdverts::HideBanner() {
    Use<ServicePrompts>().SetBannerShown(false);
}

void LocalAdverts::DestroyBanner() {
    _banner = Banner::None;
    HideBanner();
}

void LocalAdverts::Run(Phase phase) {
    if (phase != Phase::Loading) return;
    if (!std::exchange(_isInitialised, true)) OnInitialised.Raise();
    // The queue is swapped out first: an event that queues another would otherwise grow the vector
    // under the loop.
    for (const auto& event : std::exchange(_nextFrame, {})) event();

    ServicePrompts& prompts = Use<ServicePrompts>();
    // Time counts only while this card is in front. Once answered it is no longer current, so it
    // is not answered again while Finish waits for the next frame.
    if (!_showing || _showing->outcome == AdOutcome::Manual || prompts.Current() != _showing->prompt) return;
    _showing->secondsShown += Time::RealDelta();
    if (_showing->secondsShown >= ScriptedSeconds) prompts.Answer(_showing->outcome == AdOutcome::Reward);
}

}  // namespace platform
