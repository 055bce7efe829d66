#pragma once

#include <string>
#include <string_view>

#include "platform/assets/fields.h"

namespace platform {

class Font;

/// How letters look. The named ones are in content/text_styles.json.
struct TextStyle {
    /// The smallest size that reads well on a phone, in canvas units.
    static constexpr float ReadableSize = 36;

    /// Throws ContentError for an unknown name.
    static TextStyle Named(std::string_view name);
    void Describe(Fields& fields);

    const Font* font = nullptr;
    float size = ReadableSize;
    Color color;
    Color outlineColor;
    /// In ems, as are the rest.
    float outline = 0;
    /// How far the outline is repeated downwards.
    float shadow = 0;
    float letterSpacing = 0;
    float lineHeight = 1.15F;
};

/// By its name in content/text_styles.json. Throws ContentError when there is none.
const Font& FindFont(std::string_view name);

/// The face of content/text_styles.json that draws a letter which a text's own face lacks.
inline constexpr std::string_view FallbackFont = "bold";
/// Whether every text draws the letter, rather than an empty box: each has the fallback face behind its own.
bool IsDrawable(char32_t letter);
/// The text without the letters that are not drawable, and, where any went, without the blanks left at its ends.
std::string DrawableText(std::string_view text);

}  // namespace platform
