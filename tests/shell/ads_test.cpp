/*
 * Runs AdsSystem and RewardedButton against the local adverts service, whose outcome the tests
 * choose, and records closed interstitials and rewarded answers. The constructor sets the outcome
 * and listens first, then loads the remote configuration, initialises the system and lets two
 * frames pass. Order and waiting matter within a test, since an ad already shown can hold back the
 * next.
 */
#include "platform/services/local/local_adverts.h"
#include "platform/services/remote_config.h"
#include "platform/ui/button.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "tests/support/services_test.h"

namespace game::ads {

namespace {

class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        service.SetOutcome(AdOutcome::Reward);
        service.OnInterstitialClosed.Listen(host, [this] { ++interstitials; });
        ads.LoadRemoteConfig();
        ads.Init(*host);
        RunFrames(2);
    }

    // The count rises when the ad closes, not when it is asked for, so a second has to pass
    // between the request and the comparison.
    bool ShowsInterstitial(int missionIndex) {
        const int before = interstitials;
        ads.ShowProgressionLevelInterstitial(missionIndex);
        RunSeconds(1);
        return interstitials > before;
    }

    // The cast is unchecked and relies on the base fixture having installed LocalAdverts as the
    // Adverts service.
    LocalAdverts& service = static_cast<LocalAdverts&>(Use<Adverts>());
    AdsSystem& ads = Asset<AdsSystem>();
    // Declared ahead of note, which is bound to it: members are initialised in the order of their
    // declaration.
    Component* host = Object::Create("Host")->Add<Component>();
    int interstitials = 0;
    std::vector<bool> outcomes;
    AdsSystem::Outcome note{host, [this](bool wasWatched) { outcomes.push_back(wasWatched); }};
};

TEST_F(AdsTest, InterstitialsKeepTheStartLevelTheCooldownAndNoAds) {
    EXPECT_FALSE(ShowsInterstitial(5));
    EXPECT_TRUE(ShowsInterstitial(6));
    EXPECT_FALSE(ShowsInterstitial(6));
    RunSeconds(30);
    // The video falls between the two waits, so the next refusal comes 10 seconds after it, though
    // some 40 after the interstitial.
    ads.ShowReviveRewarded(note);
    RunSeconds(10);
    EXPECT_FALSE(ShowsInterstitial(6));
    RunSeconds(30);
    Shared<BoolVariable>("hasNoAds").Set(true);
    EXPECT_FALSE(ShowsInterstitial(6));
    // Clearing the flag lets the same request through, which shows that the flag alone caused the
    // refusal just before.
    Shared<BoolVariable>("hasNoAds").Set(false);
    EXPECT_TRUE(ShowsInterstitial(6));
}

TEST_F(AdsTest, AVideoReportsOnceAndToTheOneWhoAskedForIt) {
    ads.ShowReviveRewarded(note);
    ads.ShowWeaponUnlock({});
    RunSeconds(1);
    // This failure comes after the video has finished and must not add a second answer. Nor may
    // the weapon request, made with an empty callback, take the first one's result.
    service.OnRewardedShowFailed.Raise({});
    EXPECT_THAT(outcomes, testing::ElementsAre(true));
}

TEST_F(AdsTest, TheBannerHidesAlsoAfterItsFlagWentOff) {
    auto& flag = Use<RemoteConfig>().Bool("B_BANNER_ADS_ENABLED", false);
    auto& visibility = Shared<BoolVariable>("bannerVisibility");
    flag.Set(true);
    RunFrames(2);
    visibility.Set(true);
    EXPECT_TRUE(Use<ServicePrompts>().IsBannerShown());
    // The flag goes off while the banner is up. Hiding must not depend on the flag, or the banner
    // would stay on screen.
    flag.Set(false);
    visibility.Set(false);
    EXPECT_FALSE(Use<ServicePrompts>().IsBannerShown());

    flag.Set(true);
    Shared<BoolVariable>("hasNoAds").Set(true);
    visibility.Set(true);
    EXPECT_FALSE(visibility.Get());
}

TEST_F(AdsTest, TheButtonActsOnlyWhileAVideoIsReady) {
    auto* button = Instantiate<RewardedButton>("shell/rewarded_button");
    int taps = 0;
    button->Init({host, [&] { ++taps; }}, "revive");
    service.SetOutcome(AdOutcome::None);
    button->StartCheck();
    button->GetButton().onClick.Raise();
    EXPECT_EQ(taps, 0);

    service.SetOutcome(AdOutcome::Reward);
    // Game time stands still here, so the button's repeated check has to run on unscaled time to
    // notice that a video is ready.
    Time::SetScale(0);
    RunSeconds(1.1F);
    button->GetButton().onClick.Raise();
    button->Hide();
    button->GetButton().onClick.Raise();
    EXPECT_EQ(taps, 1);
}

}  // namespace

}  // namespace game::ads
