#pragma once

// A record is a struct with Describe, kept as one JSON text under its key. Two rules hold for all of them:
// an unreadable one never stops the game, and one that is flushed never reaches the disk without the others.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "shell/game.h"

namespace game::save {

class Records final : public Module {
public:
    /// Reads over `defaults`. Nothing when the record is absent or unreadable; the text of an unreadable one is kept
    /// under "<key>.unreadable", and standard error says so once a run. The caller still clamps indices and drops keys
    /// that it does not know.
    template <class T>
    static std::optional<T> Load(std::string_view key, T defaults = T{}) {
        const std::optional<std::string> text = TextOf(key);
        if (!text) return std::nullopt;
        std::optional<T> record = FromJson<T>(*text, std::move(defaults));
        if (!record) SetAside(key, *text);
        return record;
    }

    template <class T>
    static void Save(std::string_view key, const T& record, bool saveImmediately) {
        SaveText(key, ToJson(record), saveImmediately);
    }

    /// The plain counters and flags that belong to no record; 0 when absent.
    static int LoadInt(std::string_view key);
    static void SaveInt(std::string_view key, int value, bool saveImmediately);
    static void Delete(std::string_view key);

    /// Commits at the end of this frame, after every record has been written once more. So a price, its goods and
    /// their claim are saved together, whichever of them asked and in whatever order they changed.
    static void Flush();

    /// The save manager answers by writing every record.
    Signal<> OnCommitting;

private:
    static std::optional<std::string> TextOf(std::string_view key);
    static void SetAside(std::string_view key, const std::string& text);
    static void SaveText(std::string_view key, std::string text, bool saveImmediately);
    void Run(Phase phase) override;

    bool _isFlushDue = false;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace game::save
