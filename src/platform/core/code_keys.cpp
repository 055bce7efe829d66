/*
 * Gathers the keys that code names into one list for each kind, and words the problem for those
 * that have no content. NameKey fills the lists from static initialisers; MissingCodeKeys later
 * groups them by key, while MissingKey reports a single key without touching the lists.
 */
#include "platform/core/code_keys.h"

#include <fmt/format.h>

#include <map>

namespace platform {
namespace {

// Filled before main and only read after, so it is no mutable state of a game.
std::vector<CodeKey>& Keys(KeyKind kind) {
    // Local to the function, so that it exists at the first NameKey, whichever source file is
    // initialised first.
    static std::array<std::vector<CodeKey>, 2> keys;
    return keys.at(static_cast<std::size_t>(kind));
}

/// From "src/" or "tools/" on, whatever folder the sources were built in.
std::string_view FromSources(std::string_view file) {
    for (const std::string_view folder : {"/src/", "/tools/"}) {
        // The last match counts: "/home/src/game/src/a.cpp" becomes "src/a.cpp". A path without
        // either folder stays whole.
        const auto at = file.rfind(folder);
        if (at != std::string_view::npos) file.remove_prefix(at + 1);
    }
    return file;
}

std::string Problem(KeyKind kind, std::string_view places, std::string_view key) {
    return fmt::format("{}: there is no {} \"{}\"", places, kind == KeyKind::Text ? "text" : "sound", key);
}

}  // namespace

const std::vector<CodeKey>& CodeKeys(KeyKind kind) {
    return Keys(kind);
}

std::vector<std::string> MissingCodeKeys(KeyKind kind, const std::function<bool(std::string_view)>& exists) {
    std::map<std::string_view, std::vector<std::string>> places;
    for (const CodeKey& named : CodeKeys(kind)) {
        if (!exists(named.key)) places[named.key].push_back(fmt::format("{}:{}", named.file, named.line));
    }
    std::vector<std::string> problems;
    for (auto& [key, where] : places) {
        std::ranges::sort(where);
        problems.push_back(Problem(kind, fmt::format("{}", fmt::join(where, ", ")), key));
    }
    return problems;
}

std::string MissingKey(KeyKind kind, std::string_view key, std::source_location where) {
    return Problem(kind, fmt::format("{}:{}", FromSources(where.file_name()), where.line()), key);
}

// Stores views, not copies, so key and file must live as long as the program. The result is there
// to give a static initialiser a value.
bool detail::NameKey(KeyKind kind, std::string_view key, std::string_view file, int line) {
    Keys(kind).push_back({key, FromSources(file), line});
    return true;
}

}  // namespace platform
