/*
 * Turns textured rectangles into clipped, tinted polygons and hands them to the batch. Begin sets
 * the transform, clip and tint for the draws that follow. Draw builds a quad in the object's
 * space, trims it by the cuts there and carries it to the canvas, where Emit trims it by the clip
 * and makes the vertices. The polygon is a member that these steps rewrite in place, so their
 * order matters.
 */
#include "platform/ui/draw/painter.h"

namespace platform {
namespace {

/// Between these scales a raster made for scale 1 still looks sharp.
constexpr float SharpFrom = 0.7F, SharpTo = 1.16F;
/// From this area on, a cheaper program is worth a draw call of its own.
constexpr float LargeArea = 500 * 500;

// Rounds up to a half power of two, so a raster is never too small and at most about 1.41 times
// too large: 1.1 becomes 1.41. The floor keeps the logarithm finite at scale zero.
float Stepped(float scale) {
    return std::exp2(std::ceil(2 * std::log2(std::max(scale, 1e-3F))) / 2);
}

}  // namespace

Painter::Painter(Batch& batch, Darkroom& darkroom, const Mat4& toClip, float pixelsPerUnit, bool isScreen)
    : _batch(batch), _darkroom(darkroom), _toClip(toClip), _pixelsPerUnit(pixelsPerUnit), _isScreen(isScreen) {}

// Leaves cuts and gleam as they are, so whoever sets them has to take them back.
void Painter::Begin(const Appearance& appearance) {
    _appearance = appearance;
    const Affine& transform = appearance.transform;
    const float scale = std::max(Length(transform.x), Length(transform.y));
    _isUpright = _isScreen && transform.x == Vec2(1, 0) && transform.y == Vec2(0, 1);
    if (!_isScreen) {
        _pixelScale = Stepped(scale * _pixelsPerUnit);
    } else {
        _pixelScale = _pixelsPerUnit * (scale > SharpFrom && scale < SharpTo ? 1 : Stepped(std::max(scale, 0.25F)));
    }
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!_isUpright) return point;
    const Vec2 origin = _appearance.transform.origin;
    // Whole pixels across the screen, divided by its units, so that the grid ends exactly at the
    // screen's edge.
    const Vec2 pixels = glm::round(ScreenSize * _pixelsPerUnit) / ScreenSize;
    // Rounds in canvas space, where the pixels lie, and goes back. The extra 0.001 keeps a half
    // that came out slightly low from rounding down.
    return glm::floor((point + origin) * pixels + 0.501F) / pixels - origin;
}

void Painter::Draw(const AtlasRegion& region, const Bounds& area, const Ink& ink, const Bounds& part) {
    if (!region.texture || area.max.x <= area.min.x || area.max.y <= area.min.y) return;
    const Bounds uv{{region.topLeft.x, region.bottomRight.y}, {region.bottomRight.x, region.topLeft.y}};
    _polygon.clear();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        _polygon.push_back({glm::mix(area.min, area.max, corner), uv.At(part.At(corner))});
    }
    // The cuts are given in the object's space, so they come before the transform.
    for (const HalfPlane& plane : cuts) Cut(plane);
    for (Corner& corner : _polygon) corner.position = _appearance.transform.Apply(corner.position);

    const Color color = ink.color * _appearance.tint;
    // Under premultiplied blending an alpha of zero leaves what lies behind at full strength, so
    // the colour is only added.
    Vec4 premultiplied = Vec4(color.r, color.g, color.b, ink.additive ? 0 : 1) * color.a;
    Brush brush{region.texture, _appearance.isGrey ? Shading::Grey : Shading::Textured};
    if (gleam) premultiplied = Vec4(1, 1, 0.9F, 0) * color.a * gleam->strength;
    if (gleam || ink.silhouette) brush.shading = Shading::Silhouette;
    if (region.opaque && area.Size().x * area.Size().y > LargeArea) {
        if (region.size == glm::ivec2(1) && !_appearance.isGrey) brush = {nullptr, Shading::Flat};
        brush.blended = premultiplied.a < 1;
        const Affine& transform = _appearance.transform;
        const Bounds covered = transform.Around(area).Intersection(_appearance.clip);
        // A turned rectangle is smaller than the box around it, hence the test for rotation. One
        // unit of slack allows for rounding.
        const bool isWhole = _isScreen && cuts.empty() && transform.x.y == 0 && covered.Contains(Vec2(1)) &&
                             covered.Contains(ScreenSize - 1.0F);
        if (isWhole && !brush.blended) {
            _batch.Clear();
            _coversScreen = true;
        }
    }
    Emit(brush, premultiplied);
}

void Painter::Fill(const Bounds& area, const Ink& ink) {
    Draw(GetAtlas().White(), area, ink);
}

void Painter::DrawLoose(const Texture& texture, std::span<const Corner> corners, Vec4 color) {
    _polygon.assign(corners.begin(), corners.end());
    Emit({&texture}, color * _appearance.tint.a);
}

void Painter::Cut(const HalfPlane& plane) {
    // Most of the work is saved here when nothing is cut off; an empty polygon also leaves at this
    // point.
    if (std::ranges::all_of(_polygon, [&](const Corner& corner) { return plane.Depth(corner.position) >= 0; })) return;
    _spare.clear();
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const Corner &from = _polygon[i], &to = _polygon[(i + 1) % _polygon.size()];
        const float a = plane.Depth(from.position), b = plane.Depth(to.position);
        if (a >= 0) _spare.push_back(from);
        if ((a >= 0) == (b >= 0)) continue;
        // The signs differ here, so the divisor is not zero. Depths 3 and -1 put the new corner at
        // 3/4 of the way.
        const float share = a / (a - b);
        _spare.push_back({Mix(from.position, to.position, share), Mix(from.uv, to.uv, share)});
    }
    _polygon.swap(_spare);
}

void Painter::Emit(const Brush& brush, Vec4 color) {
    const Bounds& clip = _appearance.clip;
    Cut({clip.min, {1, 0}});
    Cut({clip.min, {0, 1}});
    Cut({clip.max, {-1, 0}});
    Cut({clip.max, {0, -1}});
    if (_polygon.size() < 3) return;
    _vertices.clear();
    for (const Corner& corner : _polygon) {
        // The ramp lies in the object's space, so the corner is carried back to it.
        const float light = gleam ? Clamp01(gleam->ramp.Depth(_appearance.transform.Undo(corner.position))) : 1;
        _vertices.push_back({_toClip * Vec4(corner.position, 0, 1), corner.uv,
                             glm::u8vec4(glm::clamp(color * light, 0.0F, 1.0F) * 255.0F + 0.5F)});
    }
    _batch.Add(brush, _vertices);
}

}  // namespace platform
