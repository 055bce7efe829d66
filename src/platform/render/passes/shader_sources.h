#pragma once

// A software rasteriser shades vertices on one thread and pixels on all of them, so the vertex stage does the least it
// can and all lighting is per pixel. Colours are squared for lighting and fogged after the root is taken.

#include <string>

namespace platform {

/// Bones that one draw call can pose.
inline constexpr int MaxBones = 48;

enum class MeshShader { Lit, Reveal, Water, Outline, Shadow };

std::string MeshVertexSource(MeshShader kind, bool isJointed);
std::string MeshFragmentSource(MeshShader kind);
std::string SkyVertexSource();
std::string SkyFragmentSource();

}  // namespace platform
