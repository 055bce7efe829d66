/*
 * Serves typed variables from a JSON file that is read again while the game runs. Poll reads and
 * parses new text, then raises _onDelivered, on which each variable made by Find looks its key up
 * again. OnReady follows, once, when the variables hold their new values.
 */
#include "platform/services/local/file_remote_config.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/time.h"

namespace platform {
namespace {

constexpr float PollSeconds = 0.5F;

/// Nothing without a file; throws std::runtime_error for one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream stream(path);
    if (!stream) throw std::runtime_error(fmt::format("{} cannot be read: {}", path.string(), std::strerror(errno)));
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

FileRemoteConfig::FileRemoteConfig(std::filesystem::path file, bool isAwaited) : _file(std::move(file)) {
    Poll();
    // Poll has already set this if it took in a file; without one, only an awaited configuration
    // stays unready.
    _isReady = !isAwaited || _delivered;
}

void FileRemoteConfig::Run(Phase phase) {
    if (phase != Phase::Loading) return;
    _secondsSincePoll += Time::RealDelta();
    if (_secondsSincePoll >= PollSeconds) Poll();
}

void FileRemoteConfig::Poll() {
    _secondsSincePoll = 0;
    std::optional<std::string> text;
    try {
        text = ReadFile(_file);
        _isUnreadable = false;
    } catch (const std::runtime_error& error) {
        // Else it would read as empty, and be reported as malformed.
        if (!std::exchange(_isUnreadable, true))
            fmt::print(stderr, "The remote configuration is ignored: {}\n", error.what());
        return;
    }
    // A file that has gone leaves the last delivered values in force.
    if (!text || text == _lastText) return;
    // Remembered before parsing, so malformed text is reported once rather than at each poll.
    _lastText = std::move(text);
    try {
        ParsedText parsed(*_lastText, _file.string(), false);
        if (!parsed.Root().IsObject()) parsed.Root().Fail("expected an object of keys and values");
        // Reached only by a well-formed object, so until then the earlier values stay.
        _delivered = std::move(parsed);
    } catch (const ContentError& error) {
        return fmt::print(stderr, "The remote configuration is ignored: {}\n", error.what());
    }
    _onDelivered.Raise();
    if (!std::exchange(_isReady, true)) OnReady.Raise();
}

template <class T>
T FileRemoteConfig::Delivered(std::string_view key, T fallback) const {
    const Node value = _delivered ? _delivered->Root().Find(key) : Node();
    try {
        return value ? value.As<T>() : fallback;
    } catch (const ContentError& error) {
        // Asked once for each text of the file, so this is said once until the file changes.
        fmt::print(stderr, "The remote value {} is ignored: {}\n", key, error.what());
        return fallback;
    }
}

template <class T>
Variable<T>& FileRemoteConfig::Find(Table<T>& table, std::string_view key, const T& fallback) {
    // The first fallback given for a key stays; one passed later for the same key and type is
    // ignored.
    if (const auto found = table.find(key); found != table.end()) return found->second;
    // Entries of a std::map do not move, so the iterator kept by the listener and the reference
    // returned stay valid as other keys are added.
    const auto entry = table.try_emplace(std::string(key), Delivered(key, fallback)).first;
    // With a fallback of 3, a file giving 5 sets 5, and a later one without the key sets 3 again.
    _onDelivered.Listen(this, [this, entry, fallback] { entry->second.Set(Delivered(entry->first, fallback)); });
    return entry->second;
}

Variable<int>& FileRemoteConfig::Int(std::string_view key, int fallback) {
    return Find(_ints, key, fallback);
}

Variable<bool>& FileRemoteConfig::Bool(std::string_view key, bool fallback) {
    return Find(_bools, key, fallback);
}

Variable<double>& FileRemoteConfig::Double(std::string_view key, double fallback) {
    return Find(_doubles, key, fallback);
}

Variable<std::string>& FileRemoteConfig::String(std::string_view key, std::string_view fallback) {
    return Find(_strings, key, std::string(fallback));
}

}  // namespace platform
