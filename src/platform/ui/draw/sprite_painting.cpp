#include "platform/ui/draw/sprite_painting.h"

#include "platform/ui/draw/model_photos.h"

namespace platform {
namespace {

// The most pixels along the longer side: a source 4096 units long is held to a scale of 0.75.
constexpr float LongestRaster = 3072;

const AtlasRegion& Rasterised(Darkroom& darkroom, const Sprite::Source& source, float scale) {
    // Scales that give the same width share a raster. The key holds the address of the source, so
    // a source must not move while its rasters are in use.
    const auto keyAt = [&](float at) { return Atlas::Key{&source, static_cast<std::uint64_t>(WidthAt(source, at))}; };
    scale = std::min({scale, source.maxPixelsPerUnit, LongestRaster / std::max(source.size.x, source.size.y)});
    if (const AtlasRegion* known = darkroom.Find(keyAt(scale))) return *known;

    const float smallScale = StandInScale(source);
    if (scale <= smallScale && darkroom.HasTime())
        return darkroom.MakeNow(keyAt(scale), Drawing(source, WidthAt(source, scale)));
    const AtlasRegion& region = darkroom.MakeSoon(keyAt(scale), Drawing(source, WidthAt(source, scale)));
    if (region.texture || scale < 2 * smallScale || !darkroom.IsInHaste()) return region;
    // A missing backdrop would show; a blurred one, for a few frames, hardly does. One made when the page was shown
    // before is still on the sheet, though the large picture has been let go since.
    if (const AtlasRegion* small = darkroom.Find(keyAt(smallScale)); small && small->texture) return *small;
    return darkroom.MakeNow(keyAt(smallScale), Drawing(source, WidthAt(source, smallScale)));
}

void PaintSliced(Painter& painter, const Sprite::Source& source, const Bounds& area, const Ink& ink, float scale) {
    const Margins border = source.border.value_or(Margins());
    // Borders that do not fit shrink together, which keeps the ends of a pill round.
    const Vec2 room = area.Size() / glm::max(border.Total(), 1e-3F);
    // A border of 40 across a width of 20 brings the scale down to 0.5. An axis without a border
    // gets a huge room and sets no limit.
    scale = std::min({scale, room.x, room.y});
    // Rounding up to sixteenths keeps a changing scale from asking for a new raster each time:
    // 0.52 is rasterised at 0.5625, while the edges below use 0.52.
    constexpr float Steps = 16;
    const AtlasRegion& region =
        Rasterised(painter.GetDarkroom(), source, std::ceil(scale * Steps) / Steps * painter.PixelScale());
    const Vec2 edges[] = {area.min, area.min + border.low * scale, area.max - border.high * scale, area.max};
    const Vec2 shares[] = {Vec2(0), border.low / source.size, 1.0F - border.high / source.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Draw(region, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, ink,
                         {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
        }
    }
}

// Measures the far corner from the snapped one, so the size in pixels does not flicker as the
// picture moves.
Bounds Snapped(const Painter& painter, const Bounds& area) {
    const Vec2 corner = painter.Snap(area.min);
    return {corner, painter.Snap(corner + area.Size())};
}

}  // namespace

// An area of 200 by 100 with proportions 1:1 gives a centred square of 100. Neither proportion may
// be zero.
Bounds FitInside(const Bounds& area, Vec2 proportions) {
    const Vec2 room = area.Size() / proportions;
    const Vec2 half = proportions * (std::min(room.x, room.y) / 2);
    return {area.Center() - half, area.Center() + half};
}

void PaintSprite(Painter& painter, const Sprite& sprite, const Bounds& area, const Ink& ink, bool stretch,
                 float borderScale) {
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (!sprite->model.empty()) {
        // Taking a photograph changes the target, which a canvas in the scene cannot get back.
        if (!painter.IsScreen()) return;
        const AtlasRegion& photo = ModelPhoto(painter.GetDarkroom(), *sprite, area.Size() * painter.PixelScale());
        if (photo.texture) painter.Draw(photo, Snapped(painter, FitInside(area, photo.size)), ink);
        return;
    }
    if (sprite->border.value_or(Margins()).Total() != Vec2(0)) {
        return PaintSliced(painter, *sprite, {painter.Snap(area.min), painter.Snap(area.max)}, ink, borderScale);
    }
    const Bounds fitted = FitInside(area, sprite->size);
    const float scale = fitted.Size().x / sprite->size.x * painter.PixelScale();
    // A border that is present but zero also means stretching. Stretched edges are snapped one by
    // one, so that neighbours sharing an edge still meet.
    painter.Draw(
        Rasterised(painter.GetDarkroom(), *sprite, scale),
        stretch || sprite->border ? Bounds{painter.Snap(area.min), painter.Snap(area.max)} : Snapped(painter, fitted),
        ink);
}

}  // namespace platform
