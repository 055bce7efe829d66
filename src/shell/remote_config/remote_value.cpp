/*
 * Remembers, for each key, the last text that could be used and the last one that was refused.
 * Both maps sit in a module because a RemoteJson is only a short-lived view.
 */
#include "shell/remote_config/remote_value.h"

#include <fmt/format.h>

#include "shell/remote_config/dvr.h"

namespace game::remote_config {

namespace {

struct UsableTexts final : Module {
    std::map<std::string, std::string, std::less<>> byKey;
    /// The text of each key that was refused, and reported, since one was taken.
    std::map<std::string, std::string, std::less<>> refused;
};

}  // namespace

std::string& RemoteJson::LastUsableText() const {
    // The built-in text goes in just when the key has no entry yet; an entry that Parse has stored
    // stays.
    return Use<UsableTexts>().byKey.try_emplace(std::string(_key), DVR::BuiltInDefault(_key).Text()).first->second;
}

void RemoteJson::Note(std::optional<std::string_view> refusal) const {
    auto& refused = Use<UsableTexts>().refused;
    if (!refusal) {
        if (const auto found = refused.find(_key); found != refused.end()) refused.erase(found);
        return;
    }
    const auto [reported, isNew] = refused.try_emplace(std::string(_key), Get());
    // Only the latest refused text is kept. For the refused texts A, A, B, A this prints three
    // times: the second A is silent, the last one is not.
    if (!isNew && reported->second == Get()) return;
    reported->second = Get();
    fmt::print(stderr, "The remote text is ignored: {}\n", *refusal);
}

}  // namespace game::remote_config
