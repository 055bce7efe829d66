#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/ui/draw/bitmap.h"

namespace platform {

class Texture;

/// Where a bitmap lies on the graphics device.
struct AtlasRegion {
    const Texture* texture = nullptr;  ///< None for an empty bitmap.
    glm::vec2 topLeft{0};
    glm::vec2 bottomRight{1};
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};  ///< For a glyph: from the pen to the top left corner, y up.
    bool opaque = false;
};

/// The sprites and glyphs in use, each at the size in pixels at which it is shown, packed on one sheet so that a page
/// is a handful of draw calls. It is a cache that starts afresh between frames once the sheet is nearly full, so that
/// a frame seldom has to draw from a second sheet, and at once after it has.
class Atlas {
public:
    struct Key {
        const void* source;
        std::uint64_t variant;
        auto operator<=>(const Key&) const = default;
    };

    Atlas();
    ~Atlas();

    /// Regions stay valid until this is called. Returns whether the sheet has started afresh.
    bool BeginFrame();
    const AtlasRegion* Find(Key key);
    /// With `keepsCopy` the bitmap, if it goes on the sheet, is put back each time the sheet starts afresh, for as long
    /// as it is seen: for pictures that are dear to make.
    const AtlasRegion& Add(Key key, const Bitmap& bitmap, glm::ivec2 bearing = {}, bool keepsCopy = false);
    const AtlasRegion& White();

private:
    struct Entry {
        AtlasRegion region;
        std::unique_ptr<Texture> ownTexture;
        std::optional<Bitmap> copy;
        std::int64_t lastUsed = 0;  ///< The frame, drawn or not.
    };
    /// A stretch of the sheet's skyline: the rows below `top` are taken.
    struct Span {
        int left, top, width;
    };
    struct Hash {
        std::size_t operator()(Key key) const { return std::hash<const void*>()(key.source) * 31 + key.variant; }
    };

    void Place(AtlasRegion& region, const Bitmap& bitmap);
    void StartAfresh();
    glm::ivec2 Reserve(glm::ivec2 size);
    std::optional<glm::ivec2> Fit(glm::ivec2 size) const;
    void Take(glm::ivec2 corner, glm::ivec2 size);
    void StartSheet();
    bool IsNearlyFull() const;
    void DropIdlePictures();
    void DropOldestLargePictures();

    std::unordered_map<Key, Entry, Hash> _entries;
    std::vector<std::unique_ptr<Texture>> _sheets;
    std::unique_ptr<Texture> _spareSheet;
    std::vector<Span> _skyline;
    int _sheetSize;
    int _largePixels = 0;
    /// The frame, drawn or not, in which the one being drawn began.
    std::int64_t _frameBegun = 0;
    int _lastReset = 0;
};

}  // namespace platform
