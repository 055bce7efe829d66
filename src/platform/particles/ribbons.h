#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/core/random.h"
#include "platform/particles/visual_effect.h"

namespace platform {

/// The look of a band that always turns its face to the viewer.
struct RibbonStyle {
    void Describe(Fields& fields);
    void Append(std::span<const Vec3> points, const EffectViewer& viewer, std::vector<EffectQuad>& quads) const;

    float width = 0.05F;
    float endWidth = 1;  ///< As a share of `width`.
    float minPixels = 1.5F;
    float glow = 0;
    std::vector<Color> colors;  ///< From the first point to the last.
};

/// A line through points given in its object's space.
class WorldLine final : public VisualEffect {
public:
    void Describe(Fields& fields) override;
    void AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const override;

    std::vector<Vec3> points;
    bool worldSpace = false;  ///< The points are in world space instead.
    RibbonStyle style;
};

/// The fading path behind its object.
class Trail final : public VisualEffect {
public:
    void Describe(Fields& fields) override;
    void Advance() override;
    void AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const override;

    float time = 0.2F;  ///< Game seconds for which a point lasts.
    float maxLength = 1000;
    float jitter = 0;  ///< Metres by which it crackles sideways, as lightning does.
    RibbonStyle style;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnEnable() override;

    std::deque<Mark> _marks;  ///< The newest first.
};

}  // namespace platform
