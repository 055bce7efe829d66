#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// The pictures of the effect atlas.
enum class EffectLook {
    Soft,
    Spark,
    Smoke,
    Puff,
    Flame,
    Flash,
    Ring,
    Debris,
    Shard,
    Star,
    Flake,
    Square,
    Beam,
    Bolt,
    Pointer
};

/// Who looks at an effect. The default is the interface: flat on, along +Z.
struct EffectViewer {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    std::optional<Vec3> position;
    float pixelAngle = 0;  ///< The size of a pixel at a distance of 1.

    Vec3 DirectionTo(Vec3 point) const { return position ? Normalized(point - *position) : forward; }
    float PixelSizeAt(Vec3 point) const { return position ? Distance(point, *position) * pixelAngle : 0; }
};

struct EffectQuad {
    /// Where a corner lies in the atlas.
    Vec2 Uv(int corner) const;
    /// To be multiplied with the atlas and blended as a premultiplied colour.
    Vec4 Premultiplied() const { return Vec4(color.r, color.g, color.b, 1 - glow) * color.a; }

    std::array<Vec3, 4> corners;  ///< World space: lower left, lower right, upper right, upper left.
    EffectLook look = EffectLook::Soft;
    Color color;
    float glow = 0;      ///< 0 covers what is behind it, 1 only adds light.
    bool isLit = false;  ///< Takes on the colour of the daylight.
    float rank = 0;      ///< 0 to 1. When too much would be drawn over itself, the highest are left out.
};

/// The corners of a rectangle with those sides.
inline std::array<Vec3, 4> QuadCorners(Vec3 center, Vec3 across, Vec3 along) {
    const Vec3 first = center - (across + along) / 2.0F;
    return {first, first + across, first + across + along, first + along};
}

/// A brief light on the surroundings. Only the one that matters most to the view is drawn.
struct EffectLight {
    Vec3 position{0};
    float range = 0;
    Vec3 color{0};
};

/// Something drawn as blended quads, and moved on in the Effects phase while it is enabled.
class VisualEffect : public Component {
public:
    virtual void Advance() {}
    virtual void AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const = 0;
    virtual EffectLight Light() const { return {}; }

    /// Under a screen canvas it is drawn by the interface, and cameras leave it out.
    bool isInInterface = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A colour along a list of evenly spaced ones, `t` from 0 to 1. White for an empty list.
Color SampleGradient(const std::vector<Color>& colors, float t);

}  // namespace platform
