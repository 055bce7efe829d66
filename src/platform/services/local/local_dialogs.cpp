/*
 * Review, consent and web links, each carried by a prompt. Review steps are shared objects that
 * callers keep and watch: Run fills them in on a later Loading phase.
 */
#include "platform/services/local/local_dialogs.h"

#include <SDL_misc.h>

#include "platform/services/key_value_store.h"
#include "platform/services/local/service_prompts.h"

namespace platform {
namespace {

constexpr std::string_view ConsentKey = "analytics_consent";

}  // namespace

std::shared_ptr<const ReviewStep> LocalReview::Launch(const ReviewStep* request) {
    if (!request || !request->succeeded) return FinishNextFrame(false);
    // A second launch while the card is open shares the step of the first.
    if (_launched) return _launched;
    const auto step = _launched = std::make_shared<ReviewStep>();
    // Moving _launched out leaves it empty, so that the next launch opens a new card. Either
    // answer counts as success.
    Use<ServicePrompts>().Open(Prompt::Review, {this, [this] { _finishing.emplace_back(std::move(_launched), true); }});
    return step;
}

std::shared_ptr<const ReviewStep> LocalReview::FinishNextFrame(bool succeeds) {
    return _finishing.emplace_back(std::make_shared<ReviewStep>(), succeeds).first;
}

void LocalReview::Run(Phase phase) {
    if (phase != Phase::Loading) return;
    for (const auto& [step, succeeds] : _finishing) *step = {.isDone = true, .succeeded = succeeds};
    _finishing.clear();
}

void LocalConsent::ShowSettings() {
    const auto keep = [](bool isAllowed) {
        Use<KeyValueStore>().SetInt(ConsentKey, isAllowed);
        Use<KeyValueStore>().Flush();
    };
    Use<ServicePrompts>().Open(Prompt::Consent, {this, keep});
}

bool LocalConsent::AllowsAnalytics() const {
    // With nothing saved the answer is yes, so analytics are allowed until a 0 is stored.
    return Use<KeyValueStore>().GetInt(ConsentKey, 1) != 0;
}

void LocalLinks::Open(std::string_view address) {
    const bool isWebAddress = address.starts_with("https://") || address.starts_with("http://");
    if (isWebAddress && _hasBrowser && SDL_OpenURL(std::string(address).c_str()) == 0) return;
    // Also reached when the browser is not to be used or fails to open.
    Use<ServicePrompts>().Open(Prompt::NoLink);
}

}  // namespace platform
