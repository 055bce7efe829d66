/*
 * Looks up fonts and text styles by name in one content file and keeps them in a shared
 * Typography, so each is read on first use and then reused. It also filters text down to the
 * letters that the fallback font has, which any style can draw.
 */
#include "platform/ui/text/text_style.h"

#include "platform/assets/content.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/markup.h"

namespace platform {
namespace {

constexpr std::string_view StylesFile = "text_styles";

struct Typography final : Module {
    std::map<std::string, Font, std::less<>> fonts;
    std::map<std::string, TextStyle, std::less<>> styles;
};

}  // namespace

// Map nodes do not move, so the reference, which styles and glyphs keep as a pointer, stays valid
// as further fonts are added.
const Font& FindFont(std::string_view name) {
    auto& fonts = Use<Typography>().fonts;
    if (const auto known = fonts.find(name); known != fonts.end()) return known->second;
    const Node file = Use<Content>().Read(StylesFile).At("fonts").At(name);
    try {
        return fonts.try_emplace(std::string(name), file.AsString()).first->second;
    } catch (const std::runtime_error& error) {
        file.Fail(error.what());
    }
}

bool IsDrawable(char32_t letter) {
    return FindFont(FallbackFont).Has(letter);
}

std::string DrawableText(std::string_view text) {
    std::vector<char32_t> kept;
    bool isShortened = false;
    for (const Letter& letter : ParseLetters(text, false)) {
        const bool isKept = letter.code >= ' ' && IsDrawable(letter.code);
        if (isKept) kept.push_back(letter.code);
        // Remembers that something went, since only then are the ends trimmed.
        isShortened |= !isKept;
    }
    if (isShortened) {
        while (!kept.empty() && IsBlank(kept.back())) kept.pop_back();
        kept.erase(kept.begin(), std::ranges::find_if_not(kept, IsBlank));
    }
    std::string drawable;
    for (const char32_t code : kept) drawable += EncodeUtf8(code);
    return drawable;
}

TextStyle TextStyle::Named(std::string_view name) {
    auto& styles = Use<Typography>().styles;
    if (const auto known = styles.find(name); known != styles.end()) return known->second;
    const Node file = Use<Content>().Read(StylesFile);
    TextStyle style;
    // The common values go first, so that the named style overrides them. The result is stored
    // only after both reads succeed.
    Read(file.At("common"), style);
    Read(file.At("styles").At(name), style);
    return styles[std::string(name)] = style;
}

void TextStyle::Describe(Fields& fields) {
    std::string fontName;
    fields.Add("font", fontName);
    // A style that names no font keeps the one it already has, such as that of the common values.
    if (!fontName.empty()) font = &FindFont(fontName);
    fields.Add("size", size);
    fields.Add("color", color);
    fields.Add("outlineColor", outlineColor);
    fields.Add("outline", outline);
    fields.Add("shadow", shadow);
    fields.Add("letterSpacing", letterSpacing);
    fields.Add("lineHeight", lineHeight);
}

}  // namespace platform
