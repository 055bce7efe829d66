/*
 * Measures text once in ems, breaks it into lines, finds a size that fits and paints the result.
 * As the advances hold at every size, Fit can try one size after another without measuring again.
 * It leaves its outcome in `lines` and `size`, which Extent and Paint read, so it has to run
 * before them; until then `size` is 0.
 */
#include "platform/ui/text/text_block.h"

#include "platform/ui/draw/sprite_painting.h"
#include "platform/ui/text/font.h"

namespace platform {
namespace {

constexpr float Unlimited = 1e9F;
constexpr float ShrinkStep = 0.95F;
constexpr float SmallestSize = 14;
/// The height that a line needs at the least, as a multiple of its capitals.
constexpr float TightLine = 1.12F;
/// In ems.
constexpr float IconSize = 1.05F, IconAdvance = 1.15F;
/// The places within a pixel at which upright glyphs are rasterised.
constexpr float SubPixels = 3;
constexpr float LargestGlyph = 600;

// Rounds size to quarter pixels and growth to eighths, so that nearly equal requests share an
// atlas entry. At size 40 and 1.5 pixels a unit the glyph is 60 pixels, or 240 quarters; a growth
// of 0.05 ems is then 24 eighths, or 3 pixels.
void PaintGlyph(Painter& painter, const TextBlock::Glyph& glyph, Vec2 pen, float size, float growth, Color color) {
    const float pixelScale = std::min(painter.PixelScale(), LargestGlyph / size);
    Vec2 corner = painter.Snap(pen);
    // Keeps the corner at or left of the pen, so that `shift` is not negative: it is cast to
    // unsigned for the key.
    if (corner.x > pen.x) corner.x -= 1 / pixelScale;
    const float shift = std::floor((pen.x - corner.x) * pixelScale * SubPixels);
    const float quarterPixels = std::max(std::round(size * pixelScale * 4), 4.0F);
    const float growthEighths = std::round(growth * quarterPixels * 2);
    const auto bits = [](float value, int place) { return static_cast<std::uint64_t>(value) << place; };
    // The fields must not overlap: a code point takes 21 bits, the shift 2, and the size, at most
    // 2400 quarters, ends well below bit 44.
    const Atlas::Key key{glyph.font,
                         glyph.letter.code | bits(shift, 22) | bits(quarterPixels, 26) | bits(growthEighths, 44)};
    const AtlasRegion* region = painter.GetAtlas().Find(key);
    if (!region) {
        const Font::Glyph drawn =
            glyph.font->Rasterise(glyph.letter.code, quarterPixels / 4, growthEighths / 8, shift / SubPixels);
        region = &painter.GetAtlas().Add(key, drawn.bitmap, drawn.bearing);
    }
    corner += Vec2(region->bearing.x, region->bearing.y - region->size.y) / pixelScale;
    painter.Draw(*region, {corner, corner + Vec2(region->size) / pixelScale}, {color});
}

}  // namespace

TextBlock::TextBlock(std::string_view text, bool isRich, const TextStyle& textStyle) : style(textStyle) {
    for (Letter letter : ParseLetters(text, isRich)) {
        const Font* font = style.font;
        if (letter.isBold || (letter.code > ' ' && !font->Has(letter.code))) font = &FindFont(FallbackFont);
        const char32_t measured = IsUnbreakableSpace(letter.code) ? ' ' : letter.code;
        float advance = letter.icon ? IconAdvance : 0;
        if (measured >= ' ') advance = font->Advance(measured) + style.letterSpacing;
        if (!glyphs.empty() && glyphs.back().font == font) {
            // Kerning belongs to a pair of one font, so it goes to the advance of the earlier
            // glyph.
            glyphs.back().advance += font->Kerning(glyphs.back().letter.code, measured);
        }
        glyphs.push_back({letter, font, advance});
    }
    Break(Unlimited);
    naturalWidth = Widest() * style.size;
}

// Fills lines greedily, with `width` in ems. With advances of 1 and a width of 3.5, "ab cd"
// overflows at 'c', so one line ends after 'b' and the next starts at 'c'. A word with nowhere to
// break runs past the width. Even an empty text gets one line, which Widest and Fit rely on.
void TextBlock::Break(float width) {
    lines.clear();
    Line line{0, 0, 0};
    // The line as it would end at the last place where it may be broken, and where the next would then begin.
    std::optional<Line> shorter;
    std::size_t resume = 0;
    float pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].letter.code;
        pen += glyphs[i].advance;
        const bool isFull = code != ' ' && shorter && pen > width;
        if (code == '\n' || isFull) {
            lines.push_back(code == '\n' ? line : shorter.value_or(line));
            // Goes back to the glyph at the break; the loop's increment then moves on to the next
            // line.
            if (code != '\n') i = resume - 1;
            while (i + 1 < glyphs.size() && glyphs[i + 1].letter.code == ' ') ++i;
            line = {i + 1, i + 1, 0};
            pen = 0;
            shorter.reset();
            continue;
        }
        // A space moves the pen but joins the line only once a letter follows, so trailing ones do
        // not shift aligned text.
        if (code != ' ') line = {line.first, i + 1, pen};
        // A space breaks only after something on the line, and a hyphen only when no space
        // precedes it: "well-known" may split after its hyphen, " -5" may not.
        if (code == ' ' ? line.end > line.first : code == '-' && i > line.first && glyphs[i - 1].letter.code != ' ') {
            shorter = line;
            resume = i + 1;
        }
    }
    lines.push_back(line);
}

float TextBlock::Widest() const {
    return std::ranges::max(lines, {}, &Line::width).width;
}

void TextBlock::Fit(Vec2 newRoom, bool wraps) {
    if (std::exchange(room, newRoom) == newRoom) return;
    // Half a unit of slack keeps rounding from breaking a text whose rectangle was fitted to it.
    const Vec2 limit = room + 0.5F;
    for (size = style.size;;) {
        Break(wraps ? limit.x / size : Unlimited);
        const float height = static_cast<float>(lines.size() - 1) * style.lineHeight +
                             (lines.size() > 1 ? 1 : style.font->CapHeight() * TightLine);
        // Ends at the first size of 14 or less, even if the text still overflows there.
        if ((Widest() * size <= limit.x && height * size <= limit.y) || size <= SmallestSize || glyphs.empty()) return;
        // Makes sure that the readable size is tried on the way down: 37 * 0.95 is 35.15, so 36
        // comes first.
        size =
            size > TextStyle::ReadableSize ? std::max(size * ShrinkStep, TextStyle::ReadableSize) : size * ShrinkStep;
    }
}

Bounds TextBlock::Extent(const Bounds& area, Vec2 align) const {
    const Vec2 extent(Widest() * size,
                      std::min(static_cast<float>(lines.size()) * style.lineHeight * size, area.Size().y));
    const Vec2 corner = area.min + (area.Size() - extent) * align;
    return {corner, corner + extent};
}

void TextBlock::Paint(Painter& painter, const Bounds& area, Vec2 align, Color color) const {
    const float capitals = style.font->CapHeight() * size, step = style.lineHeight * size;
    // Centres the block from the top of the first capitals to the last baseline. With two lines, a
    // step of 46 and capitals of 28, the baselines lie 9 above and 37 below the centre.
    const float firstBaseline =
        Extent(area, align).Center().y + (static_cast<float>(lines.size() - 1) * step - capitals) / 2;
    const auto forEachGlyph = [&](auto paint) {
        Vec2 pen(0, firstBaseline);
        for (const Line& line : lines) {
            // Spacing follows each glyph, the last one too, so starting half of it in centres the
            // letters within the line's width.
            pen.x = area.min.x + (area.Size().x - line.width * size) * align.x + style.letterSpacing * size / 2;
            for (std::size_t i = line.first; i < line.end; pen.x += glyphs[i++].advance * size) {
                const Letter& letter = glyphs[i].letter;
                if (letter.icon || (letter.code > ' ' && !IsUnbreakableSpace(letter.code))) paint(glyphs[i], pen);
            }
            pen.y -= step;
        }
    };
    const Color edge = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
    const auto paintEdge = [&](float drop) {
        forEachGlyph([&](const Glyph& glyph, Vec2 pen) {
            if (!glyph.letter.icon) PaintGlyph(painter, glyph, pen - Vec2(0, drop), size, style.outline, edge);
        });
    };
    // Shadow, outline and faces are separate passes over the whole text, so that no letter's edge
    // covers its neighbour's face.
    if (style.shadow > 0) paintEdge(style.shadow * size);
    if (style.outline > 0) paintEdge(0);
    forEachGlyph([&](const Glyph& glyph, Vec2 pen) {
        const Letter& letter = glyph.letter;
        if (letter.icon) {
            const Vec2 middle = pen + Vec2(IconAdvance * size, capitals) * 0.5F, half(IconSize * size / 2);
            PaintSprite(painter, letter.icon, {middle - half, middle + half}, {Color{}.WithAlpha(color.a)});
        } else {
            PaintGlyph(painter, glyph, pen, size, 0,
                       letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
        }
    });
}

}  // namespace platform
