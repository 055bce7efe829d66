#pragma once

#include <string>
#include <string_view>

#include "platform/core/module.h"
#include "platform/core/signal.h"

namespace platform {

enum class AdKind { Normal, HighValue };

struct AdInfo {
    std::string placement;
    AdKind kind = AdKind::Normal;
};

/// Every event comes on a later frame than the call that caused it. Game time stands still while an advert is on the
/// screen, and no other is available.
class Adverts : public Module {
public:
    virtual bool IsInitialised() const = 0;

    /// The normal kind is kept loaded without asking; the high-value kind from its first request on.
    virtual void RequestRewarded(AdKind kind) = 0;
    virtual void RequestInterstitial(AdKind kind) = 0;
    virtual bool IsRewardedAvailable(AdKind kind = AdKind::Normal) const = 0;
    virtual bool IsInterstitialAvailable(AdKind kind = AdKind::Normal) const = 0;
    /// Ends in OnRewardedShowFailed or in OnRewardedClosed, which OnRewarded precedes if it was watched to the end.
    /// Ignored while another video is under way.
    virtual void ShowRewarded(std::string_view placement, AdKind kind = AdKind::Normal) = 0;
    /// Does nothing when none is available.
    virtual void ShowInterstitial(std::string_view placement, AdKind kind = AdKind::Normal) = 0;

    /// Loads a banner for the bottom of the screen, hidden until ShowBanner. No unit means the standard size.
    virtual void RequestBanner(std::string_view unit = {}) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    /// In points, for the full width of the screen.
    virtual float AdaptiveBannerHeight() const = 0;
    /// Canvas units for each point.
    virtual float ScreenDensity() const = 0;

    Signal<> OnInitialised;
    Signal<AdInfo> OnRewarded;
    Signal<AdInfo> OnRewardedClosed;
    Signal<AdInfo> OnRewardedShowFailed;
    Signal<AdInfo> OnInterstitialClosed;
    Signal<AdInfo> OnBannerLoaded;
};

}  // namespace platform
