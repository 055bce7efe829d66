#include "platform/ui/draw/atlas.h"

#include "platform/core/time.h"
#include "platform/render/gpu/texture.h"

namespace platform {
namespace {

/// Not powers of two, so that a software rasteriser draws from the sheet and from large pictures with the same code.
constexpr int FirstSheetSize = 2040;
constexpr int LargestSheetSize = 4080;
/// A picture that is wider or higher than these shares of the sheet gets a texture of its own.
constexpr int WideShare = 4, HighShare = 8;
constexpr int LargePixelBudget = 3'500'000;
/// A large picture unseen for so many frames, drawn or not, is let go: a fight does not keep the menu's backdrops.
constexpr std::int64_t LargeFramesKeptIdle = 300;
/// A sheet that runs over again within so many frames, drawn or not, is too small for the window.
constexpr int ShortLife = 120;
constexpr int ShelfStep = 8;
/// What is added after the sheet has run over goes on sheets this much narrower, which live for that frame only.
constexpr int OverflowShare = 2;

/// Repeats the outermost pixels, so that filtering never reaches a neighbour on the sheet.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        const glm::u8vec4* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
        std::copy_n(row, bitmap.size.x, &padded.At(1, y));
        padded.At(0, y) = row[0];
        padded.At(padded.size.x - 1, y) = row[bitmap.size.x - 1];
    }
    return padded;
}

}  // namespace

Atlas::Atlas() : _sheetSize(FirstSheetSize) {}

Atlas::~Atlas() = default;

bool Atlas::BeginFrame() {
    const bool hasRunOver = _sheets.size() > 1;
    if (hasRunOver) {
        if (Time::Frame() - _lastReset < ShortLife) _sheetSize = LargestSheetSize;
        _lastReset = static_cast<int>(Time::Frame());
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.ownTexture; });
        // The first sheet is written over: a software rasteriser frees a texture only once it has drawn what used it,
        // and a new one besides the old would be the highest point of the heap in a campaign.
        if (_sheets.front()->Size() == glm::ivec2(_sheetSize)) _spareSheet = std::move(_sheets.front());
        _sheets.clear();
        _shelves.clear();
    }
    DropIdleLargePictures();
    if (_largePixels > LargePixelBudget) DropOldestLargePictures();
    _frameBegun = Time::Frame();
    return hasRunOver;
}

void Atlas::DropIdleLargePictures() {
    const std::int64_t now = Time::Frame();
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        const bool isIdle = entry.ownTexture && now - entry.lastUsed > LargeFramesKeptIdle;
        if (isIdle) _largePixels -= entry.region.size.x * entry.region.size.y;
        return isIdle;
    });
}

void Atlas::DropOldestLargePictures() {
    std::multimap<std::int64_t, Key> byAge;
    for (const auto& [key, entry] : _entries) {
        if (entry.ownTexture && entry.lastUsed < _frameBegun) byAge.emplace(entry.lastUsed, key);
    }
    for (auto oldest = byAge.begin(); oldest != byAge.end() && _largePixels > LargePixelBudget; ++oldest) {
        const glm::ivec2 size = _entries.at(oldest->second).region.size;
        _largePixels -= size.x * size.y;
        _entries.erase(oldest->second);
    }
}

const AtlasRegion* Atlas::Find(Key key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.lastUsed = Time::Frame();
    return &found->second.region;
}

const AtlasRegion& Atlas::Add(Key key, const Bitmap& bitmap, glm::ivec2 bearing) {
    Entry& entry = _entries[key];
    entry.lastUsed = Time::Frame();
    AtlasRegion& region = entry.region;
    if (bitmap.pixels.empty()) return region;
    region.size = bitmap.size;
    region.bearing = bearing;
    region.opaque = bitmap.IsOpaque();
    if (bitmap.size.x > _sheetSize / WideShare || bitmap.size.y > _sheetSize / HighShare) {
        entry.ownTexture = std::make_unique<Texture>(bitmap.size, TextureFormat::Rgba, bitmap.pixels.data());
        region.texture = entry.ownTexture.get();
        _largePixels += bitmap.size.x * bitmap.size.y;
        return region;
    }
    const Bitmap padded = Padded(bitmap);
    const glm::ivec2 corner = Reserve(padded.size);
    Texture& sheet = *_sheets.back();
    sheet.Upload(corner, padded.size, padded.pixels.data());
    region.texture = &sheet;
    const auto side = static_cast<float>(sheet.Size().x);
    region.topLeft = glm::vec2(corner + 1) / side;
    region.bottomRight = glm::vec2(corner + 1 + bitmap.size) / side;
    return region;
}

const AtlasRegion& Atlas::White() {
    if (const AtlasRegion* known = Find({this, 0})) return *known;
    Bitmap white({1, 1});
    white.pixels[0] = glm::u8vec4(255);
    return Add({this, 0}, white);
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    const int side = _sheets.empty() ? 0 : _sheets.back()->Size().x;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height * 3 <= height * 4 && candidate.next.x + size.x <= side;
    });
    if (shelf == _shelves.end()) {
        int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (_sheets.empty() || top + height > side) {
            if (_sheets.empty() && _spareSheet) {
                _sheets.push_back(std::move(_spareSheet));
            } else {
                const int newSide = _sheets.empty() ? _sheetSize : _sheetSize / OverflowShare;
                _sheets.push_back(std::make_unique<Texture>(glm::ivec2(newSide), TextureFormat::Rgba));
            }
            _shelves.clear();
            top = 0;
        }
        shelf = _shelves.insert(_shelves.end(), {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

}  // namespace platform
