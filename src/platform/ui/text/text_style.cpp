#include "platform/ui/text/text_style.h"

#include "platform/assets/content.h"
#include "platform/ui/text/font.h"

namespace platform {
namespace {

constexpr std::string_view StylesFile = "text_styles";

struct Typography final : Module {
    std::map<std::string, Font, std::less<>> fonts;
    std::map<std::string, TextStyle, std::less<>> styles;
};

}  // namespace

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

TextStyle TextStyle::Named(std::string_view name) {
    auto& styles = Use<Typography>().styles;
    if (const auto known = styles.find(name); known != styles.end()) return known->second;
    const Node file = Use<Content>().Read(StylesFile);
    TextStyle style;
    Read(file.At("common"), style);
    Read(file.At("styles").At(name), style);
    return styles[std::string(name)] = style;
}

void TextStyle::Describe(Fields& fields) {
    std::string fontName;
    fields.Add("font", fontName);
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
