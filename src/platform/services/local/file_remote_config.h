#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "platform/services/remote_config.h"

namespace platform {

/// Reads one JSON object of keys and values, and follows changes to the file. A malformed file changes nothing; a key
/// that is absent or of the wrong type has its default, and one of the wrong type is reported on standard error.
class FileRemoteConfig final : public RemoteConfig {
public:
    /// An awaited file that is missing or malformed keeps the configuration from being ready until a well-formed one
    /// appears.
    FileRemoteConfig(std::filesystem::path file, bool isAwaited);

    bool IsReady() const override { return _isReady; }
    Variable<int>& Int(std::string_view key, int fallback) override;
    Variable<bool>& Bool(std::string_view key, bool fallback) override;
    Variable<double>& Double(std::string_view key, double fallback) override;
    Variable<std::string>& String(std::string_view key, std::string_view fallback) override;

    const std::filesystem::path& File() const { return _file; }
    /// Looks at the file now; otherwise that happens twice a second.
    void Poll();
    void Run(Phase phase) override;

private:
    template <class T>
    using Table = std::map<std::string, Variable<T>, std::less<>>;

    template <class T>
    Variable<T>& Find(Table<T>& table, std::string_view key, const T& fallback);
    template <class T>
    T Delivered(std::string_view key, T fallback) const;

    std::filesystem::path _file;
    std::optional<std::string> _lastText;
    std::optional<ParsedText> _delivered;
    Table<int> _ints;
    Table<bool> _bools;
    Table<double> _doubles;
    Table<std::string> _strings;
    /// Each variable listens, in order to take its value.
    Signal<> _onDelivered;
    float _secondsSincePoll = 0;
    bool _isReady = false;
    /// Reported once until it can be read again.
    bool _isUnreadable = false;
};

}  // namespace platform
