#pragma once

#include "shell/system.h"

namespace game::ads {

/// The game's rules on top of the advertising service.
class AdsSystem final : public System {
public:
    /// Told once for each request whether the video was watched: at once when there is none, else when it closes.
    using Outcome = Callback<bool>;

    void Describe(Fields& fields) override;
    void Init(Component& host) override;
    void LoadRemoteConfig() override;

    /// `ShowCustomReward("free_gold", {this, &Cell::OnVideoEnded})`.
    void ShowCustomReward(std::string_view placementID, Outcome callback);
    /// Reports to `rewardedCallback`.
    void ShowRewarded(std::string_view placementName);
    void ShowDoubleCashRewarded(Outcome callback) { ShowCustomReward("cash_multiplier", std::move(callback)); }
    void ShowReviveRewarded(Outcome callback) { ShowCustomReward("revive", std::move(callback)); }
    void ShowLootDoubleCashReward(Outcome callback) {
        ShowCustomReward("loot_page_double_currency", std::move(callback));
    }
    void ShowWeaponUnlock(Outcome callback) { ShowCustomReward("unlock_weapon", std::move(callback)); }
    void ShowSpecialBulletReward(Outcome callback) { ShowCustomReward("special_bullet", std::move(callback)); }

    /// `levelID` is the mission index.
    void ShowProgressionLevelInterstitial(int levelID);
    void ShowInterstitial();

    /// Stays after use.
    Outcome rewardedCallback;

private:
    void RequestHighValueAdverts();
    void IncrementRVCounter();
    void CalculateNextISTime();
    void OnRewardEarned();
    void OnRewardedEnded();
    void OnInterstitialClosed();
    void RequestBanner(std::string_view unit);
    void OnBannerLoaded();
    void OnBannerStateChanged(bool active);
    void OnHasNoAdsChange(bool value);

    BoolVariable* hasNoAds = nullptr;
    BoolVariable* InterstitialEnabled = nullptr;
    IntVariable* interstitialStartLevel = nullptr;
    IntVariable* interstitialInterval = nullptr;
    IntVariable* rvISDelay = nullptr;
    BoolVariable* bannerVisibility = nullptr;
    FloatVariable* skipButtonDelay = nullptr;
    BoolVariable* InterstitialOnGameStart = nullptr;
    BoolVariable* specialBulletEnabled = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    BoolVariable* hvaEnabled = nullptr;
    std::string bannerUnit;

    /// Who waits for the video that is showing.
    std::optional<Outcome> _showing;
    bool _rewardedResult = false;
    double _nextISTime = 0;
    bool _isBannerLoaded = false;
    bool _bannerAdsEnabled = false;
};

}  // namespace game::ads
