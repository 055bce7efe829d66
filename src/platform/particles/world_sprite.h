#pragma once

#include "platform/particles/visual_effect.h"

namespace platform {

/// One picture of the effect atlas at its object: a glow, a blob shadow, a marker over a head.
class WorldSprite final : public VisualEffect {
public:
    void Describe(Fields& fields) override;
    void AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const override;

    EffectLook look = EffectLook::Soft;
    Vec2 size{1, 1};
    Color color;
    float glow = 0;
    float minPixels = 0;
    bool facesCamera = true;  ///< Otherwise it lies in its object's XY plane.
};

}  // namespace platform
