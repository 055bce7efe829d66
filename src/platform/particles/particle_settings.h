#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/particles/visual_effect.h"

namespace platform {

/// Authored as one number or as `[least, most]`.
struct ValueRange {
    float least = 0;
    float most = 0;

    float Draw(Random& random) const { return random.Range(least, most); }
};
void Read(const Node& node, ValueRange& range);

enum class ParticleFacing {
    Camera,
    Motion,  ///< Drawn out along its path.
    Flat,    ///< Square to the emitter's direction, as a ring on the ground.
};

/// What an emitter's particles are like; docs/rendering.md lists the fields. Lengths follow the object's scale.
struct ParticleSettings {
    void Describe(Fields& fields);

    int burst = 0;
    float delay = 0;
    float duration = 0;  ///< Of the steady emission; 0 goes on until stopped.
    bool prewarm = false;

    Vec3 direction{0, 0, 1};
    ValueRange spread{0, 0};  ///< Degrees from `direction`.
    Vec3 area{0};
    float flatten = 0;
    ValueRange life{1, 1};
    ValueRange speed{0, 0};
    float gravity = 0;
    float drag = 0;
    Vec3 wind{0};
    float wobble = 0;
    bool local = false;
    bool followCamera = false;
    bool realTime = false;

    EffectLook look = EffectLook::Soft;
    ParticleFacing facing = ParticleFacing::Camera;
    ValueRange size{1, 1};
    float grow = 1;
    float stretch = 1;
    float minPixels = 0;
    float tilt = 180;
    float spin = 0;
    std::vector<Color> colors;
    std::vector<Color> tints;
    float fadeIn = 0;
    float fadeOut = 0.5F;
    float glow = 0;
    bool lit = false;
    float lightRange = 0;
    Color lightColor{1, 0.7F, 0.35F};
};

}  // namespace platform
