#pragma once

// Keys of the content that the code writes itself. `TEXT_KEY("paused")` and `SOUND_KEY("ui_click")` stand for their
// string and record it, with the file and line, before `main`, so that the content check finds a key that no text or
// sound has, also in a branch that never runs. The calls that take a key refuse a bare string literal.

#include <algorithm>
#include <array>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class KeyKind { Text, Sound };

/// Where the code names a key; `file` starts at "src/" or "tools/".
struct CodeKey {
    std::string_view key, file;
    int line = 0;
};

/// Every key of that kind that the code names, in no particular order.
const std::vector<CodeKey>& CodeKeys(KeyKind kind);

/// A problem for each key that the code names and `exists` refuses: `src/a.cpp:43, src/b.cpp:9: there is no text
/// "paused"`.
std::vector<std::string> MissingCodeKeys(KeyKind kind, const std::function<bool(std::string_view)>& exists);
/// The same problem for a key that the code forms at run time, from a family that its check goes through.
std::string MissingKey(KeyKind kind, std::string_view key,
                       std::source_location where = std::source_location::current());

namespace detail {

template <std::size_t Size>
struct Literal {
    consteval Literal(const char (&text)[Size]) { std::copy_n(text, Size, chars.begin()); }
    constexpr std::string_view View() const { return {chars.data(), Size - 1}; }
    std::array<char, Size> chars{};
};

bool NameKey(KeyKind kind, std::string_view key, std::string_view file, int line);

template <KeyKind Kind, Literal Key, Literal File, int Line>
struct NamedKey {
    static inline const bool isNamed = NameKey(Kind, Key.View(), File.View(), Line);
};

template <KeyKind Kind, Literal Key, Literal File, int Line>
constexpr std::string_view Name() {
    static_cast<void>(NamedKey<Kind, Key, File, Line>::isNamed);
    return Key.View();
}

}  // namespace detail
}  // namespace platform

#define TEXT_KEY(key) (::platform::detail::Name<::platform::KeyKind::Text, key, __FILE__, __LINE__>())
#define SOUND_KEY(key) (::platform::detail::Name<::platform::KeyKind::Sound, key, __FILE__, __LINE__>())
