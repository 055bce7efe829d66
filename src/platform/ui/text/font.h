#pragma once

#include <filesystem>
#include <unordered_map>

#include "platform/ui/draw/bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

/// One typeface. Measures are in ems, so a text is laid out the same at every window size and with drawing off.
class Font {
public:
    struct Glyph {
        Bitmap bitmap;       ///< White, with a clear rim.
        glm::ivec2 bearing;  ///< From the pen to the top left corner, y up.
    };

    /// Throws if the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t letter) const;
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const { return _capHeight; }
    /// All in pixels: the em, how much the shape is grown on each side, and how far the pen is into its pixel.
    Glyph Rasterise(char32_t letter, float size, float growth, float shift) const;

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace platform
