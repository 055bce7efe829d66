#pragma once

#include <optional>
#include <vector>

#include "platform/ui/draw/batch.h"
#include "platform/ui/draw/darkroom.h"
#include "platform/ui/element.h"

namespace platform {

struct Ink {
    Color color;
    bool additive = false;
    bool silhouette = false;
};

/// What elements paint with, in the space of their object. Masks and fills cut the polygons here, so that they cost
/// neither a draw call nor a pixel.
class Painter {
public:
    /// The side of a line that `normal` points to.
    struct HalfPlane {
        Vec2 point, normal;
        float Depth(Vec2 p) const { return glm::dot(p - point, normal); }
    };
    /// Turns what is painted into white light, which grows from nothing at the line to `strength` at depth 1.
    struct Gleam {
        HalfPlane ramp;
        float strength;
    };
    struct Corner {
        Vec2 position, uv;
    };

    /// `toClip` carries canvas space to clip space. On the screen, upright things are snapped to whole pixels.
    Painter(Batch& batch, Darkroom& darkroom, const Mat4& toClip, float pixelsPerUnit, bool isScreen);

    void Begin(const Appearance& appearance);
    Atlas& GetAtlas() const { return _darkroom.GetAtlas(); }
    Darkroom& GetDarkroom() const { return _darkroom; }
    bool IsScreen() const { return _isScreen; }
    /// Whether something opaque has been painted over the whole screen.
    bool CoversScreen() const { return _coversScreen; }
    /// The pixels to a unit at which to rasterise. It moves in steps, so a scale tween needs few rasters.
    float PixelScale() const { return _pixelScale; }
    Vec2 Snap(Vec2 point) const;
    bool Sees(const Bounds& area) const { return _appearance.transform.Around(area).Overlaps(_appearance.clip); }

    /// `part` is in shares of the region, y up.
    void Draw(const AtlasRegion& region, const Bounds& area, const Ink& ink, const Bounds& part = {{0, 0}, {1, 1}});
    void Fill(const Bounds& area, const Ink& ink);
    /// Four corners in canvas space with a premultiplied colour.
    void DrawLoose(const Texture& texture, std::span<const Corner> corners, Vec4 color);

    /// Only what lies inside all of these is painted.
    std::vector<HalfPlane> cuts;
    std::optional<Gleam> gleam;

private:
    void Cut(const HalfPlane& plane);
    /// Takes the polygon in canvas space.
    void Emit(const Brush& brush, Vec4 color);

    Batch& _batch;
    Darkroom& _darkroom;
    Mat4 _toClip;
    float _pixelsPerUnit;
    bool _isScreen;
    Appearance _appearance;
    float _pixelScale = 1;
    bool _isUpright = false, _coversScreen = false;
    std::vector<Corner> _polygon, _spare;
    std::vector<Batch::Vertex> _vertices;
};

}  // namespace platform
