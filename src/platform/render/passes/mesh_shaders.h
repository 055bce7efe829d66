#pragma once

// With multisampling a software rasteriser runs the pixel shader even where the depth test fails, so meshes are lit
// at their vertices and their pixel shader only adds fog. Shadows come later, once for each pixel (finishing_pass.h).
// Colours are squared for lighting, and fogged after the root is taken.

#include <compare>
#include <string>

namespace platform {

/// Bones that one draw call can pose.
inline constexpr int MaxBones = 48;

enum class MeshShading {
    Solid,     ///< In full sun; alpha is how much of that a shadow would take away.
    Shadowed,  ///< Looks up its own shadows, for pictures whose alpha must be their coverage.
    Blended,
    Ripples,  ///< Blended over water that is already drawn.
    Outline,
    Depth,
};

struct MeshShaderKind {
    auto operator<=>(const MeshShaderKind&) const = default;

    MeshShading shading;
    bool isScenery;  ///< Does without bones, the blend shape and the sheen.
    bool isRevealing;
};

std::string MeshVertexSource(MeshShaderKind kind);
std::string MeshFragmentSource(MeshShaderKind kind);

}  // namespace platform
