#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/code_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text_style.h"

namespace platform {

struct TextBlock;

/// Which sides of a text's rectangle follow the text.
enum class TextFit { None, Width, Height };

/// UTF-8 text that wraps, and shrinks until it fits its rectangle.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;
    void Describe(Fields& fields) override;
    void Arrange() override;
    void Paint(Painter& painter) const override;

    /// With its tags.
    const std::string& GetText() const;
    /// Shown as it is, until the next call.
    void SetText(std::string text);
    /// Shows the translation, and follows changes of the language. A key written here goes through TEXT_KEY.
    void SetKey(std::string_view key);
    void SetKey(const char* key) = delete;
    /// Shows a whole number with the language's group separator, and follows changes of the language.
    void SetNumber(std::int64_t number);
    /// Without its tags.
    std::string PlainText() const;

    /// The font size that it asks for, in canvas units.
    float FontSize() const { return _style.size; }
    /// Off for anything that a player typed.
    void SetRich(bool isRich);
    TextFit Fit() const { return _fit; }
    /// On one line and at its full size.
    float NaturalWidth() const;
    /// Caps the width that a fitted text takes.
    void SetWidthLimit(float width) { _widthLimit = width; }
    /// The room that the text takes up, in its object's space.
    Bounds InkBounds() const;
    /// Whether it had to become smaller than is readable to stay in its rectangle.
    bool Overflows() const;

private:
    /// The text broken into lines for its rectangle.
    const TextBlock& Block() const;
    TextBlock& Measured() const;

    TextStyle _style;
    Alignment _align;
    TextFit _fit = TextFit::None;
    float _widthLimit = std::numeric_limits<float>::max(), _maxWidth = ScreenSize.x;
    bool _wraps = true, _isRich = true;
    std::string _key;
    std::optional<std::int64_t> _number;
    mutable std::string _text, _language;
    mutable std::unique_ptr<TextBlock> _block;
};

}  // namespace platform
