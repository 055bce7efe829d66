/*
 * Splits UTF-8 text into letters that each carry their colour, weight and icon, and converts
 * between code points and UTF-8. ParseLetters offers each tag to a MarkupReader, whose state
 * applies to the letters added after it; what is not a known tag is decoded by TakeCode and shown.
 */
#include "platform/ui/text/markup.h"

#include <bit>

#include "platform/assets/fields.h"

namespace platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

std::optional<Color> ColorNamed(std::string_view name) {
    // Takes off the quotes, so color="gold" and color=gold mean the same, "ui.gold".
    if (name.starts_with('"') && name.size() > 1) name = name.substr(1, name.size() - 2);
    const bool isComplete = name.starts_with('#') || name.starts_with("ui.");
    // The palette's red is for paper, and a tag has to show on dark grounds too.
    if (name == "red") name = "redLight";
    return FromJson<Color>(fmt::format("\"{}{}\"", isComplete ? "" : "ui.", name));
}

class MarkupReader {
public:
    /// False for a tag that it does not know.
    bool Obey(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=", IconTag = "icon=";
        if (tag == "br") {
            Add('\n');
        } else if (tag == "b" || tag == "/b") {
            _isBold = tag == "b";
        } else if (tag == "/color") {
            // Colours nest, so closing one returns to the colour around it. A closing tag without
            // an opening one is ignored.
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag.starts_with(ColorTag)) {
            _colors.push_back(ColorNamed(tag.substr(ColorTag.size())));
        } else if (tag.starts_with(IconTag)) {
            const Sprite icon = Sprite::Find(fmt::format("icons/{}", tag.substr(IconTag.size())));
            if (!icon) return false;
            // An icon takes the place of one letter and has the code 0.
            Add(0, icon);
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t code, Sprite icon = {}) {
        letters.push_back({code, _colors.empty() ? std::nullopt : _colors.back(), _isBold, icon});
    }

    std::vector<Letter> letters;

private:
    std::vector<std::optional<Color>> _colors;
    bool _isBold = false;
};

}  // namespace

std::vector<Letter> ParseLetters(std::string_view text, bool isRich) {
    MarkupReader reader;
    while (!text.empty()) {
        const std::size_t end = isRich && text[0] == '<' ? text.find('>') : std::string_view::npos;
        if (end != std::string_view::npos && reader.Obey(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else {
            // After an unknown tag only its "<" is taken here, and the rest follows letter by
            // letter, so "<x>" appears as typed.
            reader.Add(TakeCode(text));
        }
    }
    return std::move(reader.letters);
}

// The text must not be empty. At least one byte is taken each time, which lets ParseLetters come
// to an end.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading ones give the length: 0xE2 has three, and E2 82 AC decodes to 0x20AC. A single
    // one marks a continuation byte, which cannot start a letter.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return Replacement;
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, so it is read as the start of the
        // next letter.
        if (text.empty() || (text[0] & 0xC0) != 0x80) return Replacement;
        code = code << 6 | static_cast<char32_t>(text[0] & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code > 0x10FFFF || isSurrogate ? Replacement : code;
}

bool IsUnbreakableSpace(char32_t code) {
    return code == 0xA0 || code == 0x202F;
}

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\t' || code == '\n' || code == '\r' || IsUnbreakableSpace(code);
}

std::string EncodeUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const int following = code < 0x800 ? 1 : (code < 0x10000 ? 2 : 3);
    // The shift leaves the length marks in the low byte: 0xE9 needs one following byte and becomes
    // C3 A9.
    std::string text{static_cast<char>(0xFF80U >> following | code >> (6 * following))};
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    return text;
}

}  // namespace platform
