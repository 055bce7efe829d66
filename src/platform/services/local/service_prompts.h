#pragma once

#include <deque>
#include <optional>

#include "platform/core/module.h"
#include "platform/core/signal.h"

namespace platform {

enum class Prompt {
    RewardedVideo,  ///< Yes: watched to the end. No: skipped.
    Interstitial,
    Review,
    Consent,  ///< Yes: analytics are allowed.
    NoLink,   ///< There is no page to open.
};

/// What the local services want on the screen. They decide and keep the state; the interface draws it, topmost and
/// modal, and hands back the player's answer.
class ServicePrompts final : public Module {
public:
    static constexpr float BannerHeight = 200;

    /// Waits its turn behind those already open. One that is already waiting is not added again.
    void Open(Prompt prompt, Callback<bool> onAnswer = {});
    std::optional<Prompt> Current() const;
    /// Closes the current prompt, if there is one.
    void Answer(bool isYes);

    bool IsBannerShown() const { return _isBannerShown; }
    void SetBannerShown(bool isShown);

    /// Raised when Current or IsBannerShown has changed.
    Signal<> OnChanged;

private:
    std::deque<std::pair<Prompt, Callback<bool>>> _waiting;
    bool _isBannerShown = false;
};

}  // namespace platform
