/*
 * Decides when adverts may be shown and passes the outcome of a rewarded video back to whoever
 * asked for it. A request stores its callback, ShowRewarded copies it into _showing, the earned
 * event marks the result, and the closed or failed event delivers it. Interstitials are held back
 * by a shared earliest time, which rewarded videos move forward too. Banners follow the visibility
 * variable, the remote switch and the no-ads flag. Init connects the service events, and without
 * them no shown video would ever be answered.
 */
#include "shell/ads/ads_system.h"

#include "platform/services/adverts.h"
#include "platform/services/localization.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"
#include "shell/ui/line_info_manager.h"

namespace game::ads {

REGISTER_ASSET(AdsSystem);

using analytics::AnalyticsController;
using remote_config::DVR;

namespace {
constexpr std::string_view VideoCountKey = "rv_count";
constexpr std::string_view InterstitialPlacement = "interstitial";
// Compared for equality with a count that grows by one, so each milestone is reported when it is
// reached and not again afterwards.
constexpr std::array WatchedMilestones{15, 40, 50};
constexpr int RewardedMilestone = 20;
}  // namespace

void AdsSystem::Describe(Fields& fields) {
    fields.Shared("hasNoAds", hasNoAds);
    fields.Shared("InterstitialEnabled", InterstitialEnabled);
    fields.Shared("interstitialStartLevel", interstitialStartLevel);
    fields.Shared("interstitialInterval", interstitialInterval);
    fields.Shared("rvISDelay", rvISDelay);
    fields.Shared("bannerVisibility", bannerVisibility);
    fields.Shared("skipButtonDelay", skipButtonDelay);
    fields.Shared("InterstitialOnGameStart", InterstitialOnGameStart);
    fields.Shared("specialBulletEnabled", specialBulletEnabled);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("hvaEnabled", hvaEnabled);
    fields.Add("bannerUnit", bannerUnit);
}

void AdsSystem::Init(Component&) {
    auto& service = Use<Adverts>();
    service.OnRewarded.Listen(this, &AdsSystem::OnRewardEarned);
    service.OnRewardedClosed.Listen(this, &AdsSystem::OnRewardedEnded);
    service.OnRewardedShowFailed.Listen(this, &AdsSystem::OnRewardedEnded);
    service.OnInterstitialClosed.Listen(this, &AdsSystem::OnInterstitialClosed);
    bannerVisibility->OnChanged.Listen(this, &AdsSystem::OnBannerStateChanged);
    hasNoAds->OnChanged.Listen(this, &AdsSystem::OnHasNoAdsChange);
    // The listener above hears only of later changes, so the present value is applied by hand.
    OnHasNoAdsChange(hasNoAds->Get());
    // Starts at the current time, so no waiting period applies before the first interstitial.
    _nextISTime = Time::PreciseNow();

    // Read once at this point, so the flag needs its value before Init if high-value adverts are
    // to be requested.
    if (!hvaEnabled->Get()) return;
    // A service that is already initialised is asked directly, because waiting for its event could
    // mean waiting for one that has passed.
    if (service.IsInitialised()) return RequestHighValueAdverts();
    service.OnInitialised.Listen(this, &AdsSystem::RequestHighValueAdverts);
}

void AdsSystem::RequestHighValueAdverts() {
    Use<Adverts>().RequestRewarded(AdKind::HighValue);
    Use<Adverts>().RequestInterstitial(AdKind::HighValue);
}

void AdsSystem::LoadRemoteConfig() {
    interstitialStartLevel->Set(DVR::IsStartLevel().Get());
    interstitialInterval->Set(DVR::IsInterval().Get());
    InterstitialOnGameStart->Set(DVR::IsLevelStartEnabled().Get());
    InterstitialEnabled->Set(DVR::IsEnabled().Get());
    specialBulletEnabled->Set(DVR::SpecialBulletEnabled().Get());
    skipButtonDelay->Set(static_cast<float>(DVR::SkipButtonDelay().Get()));
    rvISDelay->Set(DVR::RvCooldownIs().Get());
    hvaEnabled->Set(DVR::HvaEnable().Get());
    // Subscribed rather than read once like the values above, so a change of this setting is also
    // followed.
    DVR::BannerAdsEnabled().Subscribe(this, [this](bool isEnabled) {
        _bannerAdsEnabled = isEnabled;
        if (isEnabled) RequestBanner({});
    });
}

void AdsSystem::ShowCustomReward(std::string_view placementID, Outcome callback) {
    rewardedCallback = std::move(callback);
    ShowRewarded(placementID);
}

void AdsSystem::ShowRewarded(std::string_view placementName) {
    auto& service = Use<Adverts>();
    // A high-value video is preferred when the feature is on and one is ready. Otherwise the
    // normal kind is used.
    const bool isHighValue = hvaEnabled->Get() && service.IsRewardedAvailable(AdKind::HighValue);
    // Only one video can be pending. A second request made meanwhile gets false at once, while the
    // first still gets its answer, because _showing holds a copy that the new rewardedCallback
    // does not touch.
    if (_showing || (!isHighValue && !service.IsRewardedAvailable())) {
        ui::LineInfoManager::Show(Translate(TEXT_KEY("ad_not_available")));
        return rewardedCallback(false);
    }
    // Cleared for each video, so one closed early cannot report the success of the video before
    // it.
    _rewardedResult = false;
    _showing = rewardedCallback;
    service.ShowRewarded(placementName, isHighValue ? AdKind::HighValue : AdKind::Normal);
}

void AdsSystem::OnRewardEarned() {
    IncrementRVCounter();
    // Only noted here. The requester is told when the video ends, so it does not act while the
    // video still covers the game.
    _rewardedResult = true;
    CalculateNextISTime();
}

void AdsSystem::OnRewardedEnded() {
    // _showing is emptied before the callback runs, so the callback may ask for another video
    // straight away, and a second end event for the same video finds nobody to tell.
    if (const std::optional<Outcome> waiting = std::exchange(_showing, std::nullopt)) (*waiting)(_rewardedResult);
}

void AdsSystem::IncrementRVCounter() {
    // The count is kept in the save, so it runs across sessions, and it stops at the largest int
    // instead of overflowing. A count of 15 sends "RV_watched_15", and 20 sends "rewarded_20".
    const int count = SaturatingAdd(save::Records::LoadInt(VideoCountKey), 1);
    if (count == 1) AnalyticsController::Checkpoint("FirstRV");
    if (std::ranges::count(WatchedMilestones, count) > 0) {
        AnalyticsController::TrackAttributionEvent(fmt::format("RV_watched_{}", count));
    }
    if (count == RewardedMilestone) AnalyticsController::TrackAttributionEvent(fmt::format("rewarded_{}", count));
    save::Records::SaveInt(VideoCountKey, count, true);
}

void AdsSystem::CalculateNextISTime() {
    // With a delay of 30, a reward earned at time 100 blocks interstitials until 130.
    _nextISTime = Time::PreciseNow() + rvISDelay->Get();
}

void AdsSystem::ShowProgressionLevelInterstitial(int levelID) {
    // The start level itself counts: with a start of 5, mission 4 shows nothing and mission 5 may.
    if (levelID >= interstitialStartLevel->Get()) ShowInterstitial();
}

void AdsSystem::ShowInterstitial() {
    if (!InterstitialEnabled->Get() || hasNoAds->Get() || _nextISTime > Time::PreciseNow()) return;
    auto& service = Use<Adverts>();
    const bool isHighValue = hvaEnabled->Get() && service.IsInterstitialAvailable(AdKind::HighValue);
    service.ShowInterstitial(InterstitialPlacement, isHighValue ? AdKind::HighValue : AdKind::Normal);
    CalculateNextISTime();
}

void AdsSystem::OnInterstitialClosed() {
    if (currentMissionIndex->Get() == interstitialStartLevel->Get()) AnalyticsController::Checkpoint("FirstIS");
}

// Listens here rather than in Init: a banner asked for at the hand-over can arrive before that.
void AdsSystem::RequestBanner(std::string_view unit) {
    auto& service = Use<Adverts>();
    // Removing the old listener first leaves one registration, however many banners are requested.
    service.OnBannerLoaded.Remove(this);
    service.OnBannerLoaded.Listen(this, &AdsSystem::OnBannerLoaded);
    service.RequestBanner(unit);
}

void AdsSystem::OnBannerLoaded() {
    _isBannerLoaded = true;
    // The no-ads flag may have been set while the banner was loading, so the banner that has just
    // arrived is destroyed.
    if (hasNoAds->Get()) OnHasNoAdsChange(true);
}

void AdsSystem::OnBannerStateChanged(bool active) {
    if (!active) {
        if (_isBannerLoaded) Use<Adverts>().HideBanner();
        return;
    }
    if (!_bannerAdsEnabled) return;
    // Writes the refusal back to the shared variable, so that others reading it do not count on a
    // banner being there.
    if (hasNoAds->Get()) return bannerVisibility->Set(false);
    if (_isBannerLoaded) Use<Adverts>().ShowBanner();
}

void AdsSystem::OnHasNoAdsChange(bool value) {
    if (value) {
        bannerVisibility->Set(false);
        Use<Adverts>().DestroyBanner();
    } else if (bannerVisibility->Get()) {
        RequestBanner(bannerUnit);
    }
}

}  // namespace game::ads
