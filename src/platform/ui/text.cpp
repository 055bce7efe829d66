/*
 * Holds a string, a translation key or a number, and lays it out only when something asks. GetText
 * brings the string up to date with the language, Measured builds the block of letters from it,
 * and Block fits that to the rectangle. Whatever changes the string or its markup must drop
 * _block, or the old letters stay on screen.
 */
#include "platform/ui/text.h"

#include "platform/services/localization.h"
#include "platform/ui/draw/painter.h"
#include "platform/ui/text/text_block.h"

namespace platform {
namespace {

constexpr float Unlimited = 1e6F;

}  // namespace

REGISTER_COMPONENT(Text);

Text::Text() = default;

Text::~Text() = default;

void Text::Describe(Fields& fields) {
    TextKey key;
    std::string style = "body";
    fields.Add("key", key);
    fields.Add("text", _text);
    fields.Add("style", style);
    try {
        _style = TextStyle::Named(style);
    } catch (const ContentError& error) {
        fields.Source().Fail(error.what());
    }
    // Runs after the named style is in place, so fields given beside it adjust that style.
    _style.Describe(fields);
    fields.Add("align", _align);
    fields.Add("wrap", _wraps);
    fields.Add("rich", _isRich);
    fields.Add("fit", _fit);
    fields.Add("maxWidth", _maxWidth);
    _key = key;
    color = _style.color;
}

const std::string& Text::GetText() const {
    // A string set through SetText has neither key nor number, so a change of language leaves it
    // alone.
    if ((!_key.empty() || _number) && _language != Use<Localization>().CurrentLanguage()) {
        _language = Use<Localization>().CurrentLanguage();
        _text = _number ? FormatText("{0:n0}", *_number) : Use<Localization>().Text(_key);
        _block.reset();
    }
    return _text;
}

void Text::SetText(std::string text) {
    _key.clear();
    _number.reset();
    if (text == _text) return;
    _text = std::move(text);
    _block.reset();
}

void Text::SetKey(std::string_view key) {
    // Must come first, as SetText clears both key and number. Emptying _language afterwards makes
    // the next GetText fetch the translation.
    SetText({});
    _key = key;
    _language.clear();
}

void Text::SetNumber(std::int64_t number) {
    // Setting the same number again keeps the finished layout.
    if (_number == number) return;
    SetText({});
    _number = number;
    _language.clear();
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Letter& letter : ParseLetters(GetText(), _isRich)) {
        if (!letter.icon) plain += EncodeUtf8(letter.code);
    }
    return plain;
}

void Text::SetRich(bool isRich) {
    if (std::exchange(_isRich, isRich) != isRich) _block.reset();
}

TextBlock& Text::Measured() const {
    const std::string& text = GetText();
    if (!_block) _block = std::make_unique<TextBlock>(text, _isRich, _style.font ? _style : TextStyle::Named("body"));
    return *_block;
}

const TextBlock& Text::Block() const {
    const Vec2 size = GetRect().Size();
    // A text whose width follows it may have no height yet; fitting it to zero would leave it no
    // room.
    const bool isHeightFree = _fit == TextFit::Height || (_fit == TextFit::Width && size.y <= 0);
    TextBlock& block = Measured();
    // Fits on every call, because the rectangle can change while the block is kept.
    block.Fit({size.x, isHeightFree ? Unlimited : size.y}, _wraps);
    return block;
}

float Text::NaturalWidth() const {
    return Measured().naturalWidth;
}

void Text::Arrange() {
    if (_fit == TextFit::Width) GetRect().SetWidth(std::min({NaturalWidth(), _maxWidth, _widthLimit}));
    if (_fit == TextFit::Height) {
        const TextBlock& block = Block();
        // For example, 3 lines at a line height of 1.2 and a size of 20 make 72 units.
        GetRect().SetHeight(static_cast<float>(block.lines.size()) * block.style.lineHeight * block.size);
    }
}

Bounds Text::InkBounds() const {
    return Block().Extent(GetRect().LocalBounds(), _align.share);
}

bool Text::Overflows() const {
    // A style that asks for less than the readable size counts as overflowing only once it shrinks
    // below its own size.
    return Block().size < std::min(TextStyle::ReadableSize, _style.size);
}

void Text::Paint(Painter& painter) const {
    if (color.a <= 0 || GetText().empty()) return;
    const Bounds ink = InkBounds();
    if (painter.Sees({ink.min - _style.size, ink.max + _style.size})) {
        Block().Paint(painter, GetRect().LocalBounds(), _align.share, color);
    }
}

}  // namespace platform
