#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/sprite.h"

namespace platform {

struct Letter {
    char32_t code = 0;
    /// Its own, in place of the text's.
    std::optional<Color> color;
    bool isBold = false;
    /// Shown in place of a letter.
    Sprite icon;
};

/// Decodes UTF-8, with a replacement character for each broken byte. If `isRich` it obeys the tags that it knows and
/// keeps the rest as text.
std::vector<Letter> ParseLetters(std::string_view text, bool isRich);
std::string EncodeUtf8(char32_t code);
/// Takes the first letter off the front of UTF-8 text, which must not be empty: a broken byte is a replacement
/// character.
char32_t TakeCode(std::string_view& text);

/// A space that keeps the words on either side together, as French puts before its marks.
bool IsUnbreakableSpace(char32_t code);
/// Any space, tab or line break.
bool IsBlank(char32_t code);

}  // namespace platform
