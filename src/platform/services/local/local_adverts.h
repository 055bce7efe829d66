#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/services/adverts.h"
#include "platform/services/local/service_prompts.h"

namespace platform {

/// How adverts end. With all but Manual the card closes by itself after a moment; with None there are no adverts.
enum class AdOutcome { Manual, Reward, Close, Fail, None };

/// Shows the game's own intermission card and banner strip in place of adverts.
class LocalAdverts final : public Adverts {
public:
    /// For tools. It holds for the adverts that begin afterwards.
    void SetOutcome(AdOutcome outcome) { _outcome = outcome; }

    bool IsInitialised() const override { return _isInitialised; }
    void RequestRewarded(AdKind kind) override { _hasHighValueVideo |= kind == AdKind::HighValue; }
    void RequestInterstitial(AdKind kind) override { _hasHighValueInterstitial |= kind == AdKind::HighValue; }
    bool IsRewardedAvailable(AdKind kind) const override;
    bool IsInterstitialAvailable(AdKind kind) const override;
    void ShowRewarded(std::string_view placement, AdKind kind) override;
    void ShowInterstitial(std::string_view placement, AdKind kind) override;

    void RequestBanner(std::string_view unit) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    float AdaptiveBannerHeight() const override { return ServicePrompts::BannerHeight / ScreenDensity(); }
    float ScreenDensity() const override { return 4; }

    void Run(Phase phase) override;

private:
    struct Showing {
        Prompt prompt;
        AdInfo info;
        AdOutcome outcome;
        float secondsShown = 0;
    };
    enum class Banner { None, Loading, Loaded };

    bool CanShow() const;
    void Show(Prompt prompt, AdInfo info, AdOutcome outcome);
    void Finish(bool wasWatched);

    AdOutcome _outcome = AdOutcome::Manual;
    std::optional<Showing> _showing;
    std::vector<std::function<void()>> _nextFrame;
    Banner _banner = Banner::None;
    bool _isInitialised = false, _hasHighValueVideo = false, _hasHighValueInterstitial = false;
};

}  // namespace platform
