#pragma once

#include "platform/ui/text/markup.h"
#include "platform/ui/text/text_style.h"

namespace platform {

class Painter;

/// A text measured once in ems, and then broken into lines for whatever room it is given.
struct TextBlock {
    struct Glyph {
        Letter letter;
        const Font* font;
        float advance;
    };
    struct Line {
        std::size_t first, end;
        float width;
    };

    TextBlock(std::string_view text, bool isRich, const TextStyle& style);

    /// Finds the largest size, up to the style's, at which the text fits.
    void Fit(Vec2 newRoom, bool wraps);
    /// In canvas units, when placed in `area`.
    Bounds Extent(const Bounds& area, Vec2 align) const;
    void Paint(Painter& painter, const Bounds& area, Vec2 align, Color color) const;

    TextStyle style;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    /// What it was last fitted to, and the size that came of it.
    Vec2 room{-1};
    float size = 0;
    /// At the style's size and without wrapping, in canvas units.
    float naturalWidth = 0;

private:
    void Break(float width);
    float Widest() const;
};

}  // namespace platform
