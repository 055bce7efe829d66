#include "shell/save/records.h"

#include <fmt/format.h>

#include "platform/services/key_value_store.h"

namespace game::save {

std::optional<std::string> Records::TextOf(std::string_view key) {
    const auto& store = Use<KeyValueStore>();
    if (!store.Has(key)) return std::nullopt;
    return store.GetString(key, std::to_string(store.GetInt(key)));
}

void Records::SetAside(std::string_view key, const std::string& text) {
    const std::string aside = std::string(key) + ".unreadable";
    Use<KeyValueStore>().SetString(aside, text);
    // Once a run: a system may read its record again before it first writes it back.
    if (Use<Records>()._reported.emplace(key).second) {
        fmt::print(stderr, "The saved record {} cannot be read: it is kept as {} and starts from its defaults\n", key,
                   aside);
    }
}

void Records::SaveText(std::string_view key, std::string text, bool saveImmediately) {
    Use<KeyValueStore>().SetString(key, std::move(text));
    if (saveImmediately) Flush();
}

int Records::LoadInt(std::string_view key) {
    return Use<KeyValueStore>().GetInt(key);
}

void Records::SaveInt(std::string_view key, int value, bool saveImmediately) {
    Use<KeyValueStore>().SetInt(key, value);
    if (saveImmediately) Flush();
}

void Records::Delete(std::string_view key) {
    Use<KeyValueStore>().Delete(key);
}

void Records::Flush() {
    Use<Records>()._isFlushDue = true;
}

// After the frame's game logic, and before the store commits in FrameEnd.
void Records::Run(Phase phase) {
    if (phase != Phase::Draw || !_isFlushDue) return;
    OnCommitting.Raise();
    _isFlushDue = false;
    Use<KeyValueStore>().Flush();
}

}  // namespace game::save
