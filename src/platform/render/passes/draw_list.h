#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/particles/visual_effect.h"
#include "platform/render/atmosphere.h"
#include "platform/render/geometry/gpu_mesh.h"

namespace platform {

/// One mesh at one place.
struct MeshInstance {
    bool IsRevealing() const { return fillRate < 1; }
    bool IsFaded() const { return tint.a < 1; }

    const GpuMesh* mesh = nullptr;
    std::vector<Mat4> poses;  ///< From the mesh to the world, one for each bone.
    MeshBounds bounds;        ///< In the world.
    Color tint;
    float morph = 0;
    float fillRate = 1;
    Color outlineColor;
    float outlineWidth = 0;  ///< As a share of the screen's height.
    bool castsShadow = true;
    bool isScenery = false;
};

/// Everything that one camera is to draw.
struct DrawList {
    std::vector<MeshInstance> meshes;
    /// Changes whenever the scenery among the meshes does.
    std::uint64_t sceneryVersion = 0;
    std::vector<EffectQuad> quads;
    EffectLight flash;
    Atmosphere atmosphere;
    std::optional<Color> background;  ///< Without one, the sky.
    float vignette = 0;
    float time = 0;
    bool isInHaste = false;
};

}  // namespace platform
