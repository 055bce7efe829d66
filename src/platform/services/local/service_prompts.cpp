/*
 * A first-in, first-out queue of prompts, of which the front one is current; changes to it or to
 * the banner are signalled.
 */
#include "platform/services/local/service_prompts.h"

#include <algorithm>

namespace platform {

void ServicePrompts::Open(Prompt prompt, Callback<bool> onAnswer) {
    if (std::ranges::any_of(_waiting, [prompt](const auto& waiting) { return waiting.first == prompt; })) return;
    _waiting.emplace_back(prompt, std::move(onAnswer));
    // A prompt added behind another does not change the current one.
    if (_waiting.size() == 1) OnChanged.Raise();
}

std::optional<Prompt> ServicePrompts::Current() const {
    return _waiting.empty() ? std::nullopt : std::optional(_waiting.front().first);
}

void ServicePrompts::Answer(bool isYes) {
    if (_waiting.empty()) return;
    // Taken out before the pop destroys it, and called last, so it may open the same prompt again.
    const Callback<bool> onAnswer = std::move(_waiting.front().second);
    _waiting.pop_front();
    OnChanged.Raise();
    onAnswer(isYes);
}

void ServicePrompts::SetBannerShown(bool isShown) {
    if (std::exchange(_isBannerShown, isShown) != isShown) OnChanged.Raise();
}

}  // namespace platform
