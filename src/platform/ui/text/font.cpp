/*
 * Wraps one FreeType face, measuring letters in ems and drawing them in pixels. The measures load
 * glyphs unscaled, so the size that Rasterise sets on the shared face does not affect them.
 */
#include "platform/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace platform {
namespace {

FT_Pos Fixed(float pixels) {
    // FreeType counts in 64ths of a pixel: 1.5 becomes 96.
    return std::lround(pixels * 64);
}

float InEms(FT_Face face, FT_Pos units) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

}  // namespace

Font::Font(const std::filesystem::path& file) {
    FT_Init_FreeType(&_library);
    if (FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(_library);
        throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
    }
    FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
    _capHeight = InEms(_face, _face->glyph->metrics.horiBearingY);
}

Font::~Font() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(_library);
}

bool Font::Has(char32_t letter) const {
    return FT_Get_Char_Index(_face, letter) != 0;
}

float Font::Advance(char32_t letter) const {
    // A letter that fails to load keeps the width 0 and is not tried again.
    const auto [entry, isNew] = _advances.try_emplace(letter, 0.0f);
    if (isNew && FT_Load_Char(_face, letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = InEms(_face, _face->glyph->metrics.horiAdvance);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!FT_HAS_KERNING(_face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(_face, FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right), FT_KERNING_UNSCALED,
                   &kerning);
    return InEms(_face, kerning.x);
}

Font::Glyph Font::Rasterise(char32_t letter, float size, float growth, float shift) const {
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel.
    FT_Set_Char_Size(_face, 0, Fixed(size), 0, 0);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Char(_face, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    if (FT_Get_Glyph(_face->glyph, &glyph) != 0) return {};
    if (growth > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(_library, &stroker);
        FT_Stroker_Set(stroker, Fixed(growth), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, which is the shape grown outwards.
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    FT_Vector origin{Fixed(shift), 0};
    Glyph result;
    // On success the outline is freed and the pointer holds a bitmap glyph instead, which the cast
    // relies on.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, 1) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const glm::ivec2 extent(drawn->bitmap.width, drawn->bitmap.rows);
        // The clear rim adds a pixel on each side, so 10 by 12 becomes 12 by 14 and the corner
        // moves one left and one up. A blank such as a space keeps the empty result.
        if (extent.x > 0 && extent.y > 0) result = {Bitmap(extent + 2), {drawn->left - 1, drawn->top + 1}};
        for (int y = 0; y < extent.y; ++y) {
            for (int x = 0; x < extent.x; ++x) {
                // Rows are pitch bytes apart, which can be more than the width.
                result.bitmap.At(x + 1, y + 1) = glm::u8vec4(drawn->bitmap.buffer[y * drawn->bitmap.pitch + x]);
            }
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace platform
