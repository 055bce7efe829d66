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
/// A large picture, or the copy of a dear one, unseen for so many frames, drawn or not, is let go: a fight does not
/// keep the menu's backdrops.
constexpr std::int64_t FramesKeptIdle = 300;
/// A sheet that has to start afresh again within so many frames, drawn or not, is too small for the window.
constexpr int ShortLife = 120;
/// The share of the sheet kept free for the next frame: a page opening adds up to a tenth, a whole screen a quarter.
constexpr int ReservedShare = 4;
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
    DropIdlePictures();
    const bool startsAfresh = _sheets.size() > 1 || IsNearlyFull();
    if (startsAfresh) StartAfresh();
    if (_largePixels > LargePixelBudget) DropOldestLargePictures();
    _frameBegun = Time::Frame();
    return startsAfresh;
}

void Atlas::StartAfresh() {
    if (Time::Frame() - _lastReset < ShortLife) _sheetSize = LargestSheetSize;
    _lastReset = static_cast<int>(Time::Frame());
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.ownTexture && !entry.second.copy; });
    // The first sheet is written over: a software rasteriser frees a texture only once it has drawn what used it,
    // and a new one besides the old would be the highest point of the heap in a campaign.
    if (_sheets.front()->Size() == glm::ivec2(_sheetSize)) _spareSheet = std::move(_sheets.front());
    _sheets.clear();
    _skyline.clear();
    for (auto& [key, entry] : _entries) {
        if (entry.copy) Place(entry.region, *entry.copy);
    }
}

void Atlas::DropIdlePictures() {
    const std::int64_t now = Time::Frame();
    for (auto item = _entries.begin(); item != _entries.end();) {
        Entry& entry = item->second;
        const bool isIdle = now - entry.lastUsed > FramesKeptIdle;
        if (isIdle) entry.copy.reset();
        if (!isIdle || !entry.ownTexture) {
            ++item;
            continue;
        }
        _largePixels -= entry.region.size.x * entry.region.size.y;
        item = _entries.erase(item);
    }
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

const AtlasRegion& Atlas::Add(Key key, const Bitmap& bitmap, glm::ivec2 bearing, bool keepsCopy) {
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
    if (keepsCopy) entry.copy = bitmap;
    Place(region, bitmap);
    return region;
}

void Atlas::Place(AtlasRegion& region, const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    const glm::ivec2 corner = Reserve(padded.size);
    Texture& sheet = *_sheets.back();
    sheet.Upload(corner, padded.size, padded.pixels.data());
    region.texture = &sheet;
    const auto side = static_cast<float>(sheet.Size().x);
    region.topLeft = glm::vec2(corner + 1) / side;
    region.bottomRight = glm::vec2(corner + 1 + bitmap.size) / side;
}

const AtlasRegion& Atlas::White() {
    if (const AtlasRegion* known = Find({this, 0})) return *known;
    Bitmap white({1, 1});
    white.pixels[0] = glm::u8vec4(255);
    return Add({this, 0}, white);
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    if (_sheets.empty()) StartSheet();
    // Any picture kept on a sheet fits on an empty one.
    for (;;) {
        if (const std::optional<glm::ivec2> corner = Fit(size)) {
            Take(*corner, size);
            return *corner;
        }
        StartSheet();
    }
}

/// The lowest place on the skyline, and of those the leftmost. Null if there is none.
std::optional<glm::ivec2> Atlas::Fit(glm::ivec2 size) const {
    const int side = _sheets.back()->Size().x;
    std::optional<glm::ivec2> best;
    for (auto span = _skyline.begin(); span != _skyline.end() && span->left + size.x <= side; ++span) {
        int top = 0;
        for (auto under = span; under != _skyline.end() && under->left < span->left + size.x; ++under) {
            top = std::max(top, under->top);
        }
        if (top + size.y <= side && (!best || top < best->y)) best = glm::ivec2(span->left, top);
    }
    return best;
}

void Atlas::Take(glm::ivec2 corner, glm::ivec2 size) {
    const int right = corner.x + size.x;
    auto first = std::ranges::find(_skyline, corner.x, &Span::left);
    auto last = first;
    while (last != _skyline.end() && last->left + last->width <= right) ++last;
    // The span that reaches past the picture keeps what lies to its right.
    if (last != _skyline.end() && last->left < right) {
        last->width -= right - last->left;
        last->left = right;
    }
    const auto taken = _skyline.insert(_skyline.erase(first, last), {corner.x, corner.y + size.y, size.x});
    if (taken + 1 != _skyline.end() && (taken + 1)->top == taken->top) {
        taken->width += (taken + 1)->width;
        _skyline.erase(taken + 1);
    }
    if (taken != _skyline.begin() && (taken - 1)->top == taken->top) {
        (taken - 1)->width += taken->width;
        _skyline.erase(taken);
    }
}

void Atlas::StartSheet() {
    if (_sheets.empty() && _spareSheet) {
        _sheets.push_back(std::move(_spareSheet));
    } else {
        const int side = _sheets.empty() ? _sheetSize : _sheetSize / OverflowShare;
        _sheets.push_back(std::make_unique<Texture>(glm::ivec2(side), TextureFormat::Rgba));
    }
    _skyline = {{0, 0, _sheets.back()->Size().x}};
}

bool Atlas::IsNearlyFull() const {
    if (_sheets.empty()) return false;
    const std::int64_t side = _sheets.back()->Size().x;
    std::int64_t free = 0;
    for (const Span& span : _skyline) free += span.width * (side - span.top);
    return free * ReservedShare < side * side;
}

}  // namespace platform
