#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/model/mesh.h"

namespace platform {

/// The triangles that one shader draws. Glowing faces are among the opaque ones, marked by an alpha of 0.
enum class MeshPass : std::uint8_t { Opaque, Water, Translucent };

/// The size in metres of the details that each level of detail gives up.
inline constexpr std::array<float, 6> LevelDetail = {0, 0.02f, 0.05f, 0.11f, 0.25f, 0.6f};

/// How far a blend shape can move a vertex along each axis, in metres.
inline constexpr float LongestMorph = 64;

struct PackedVertex {
    glm::vec3 position;
    glm::i8vec4 normal;  ///< w is the bone.
    glm::u8vec4 color;
    glm::i8vec4 smoothNormal;
    glm::i8vec4 morphShift;  ///< x, y and z are shares of `LongestMorph` times the square of w.

    bool operator==(const PackedVertex&) const = default;
};

struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// A part of a mesh that is culled, and given a level of detail, on its own.
struct MeshChunk {
    MeshBounds bounds;
    MeshPass pass = MeshPass::Opaque;
    bool isGround = false;  ///< Part of something vast, which the rest mostly hides.
    std::array<IndexRange, LevelDetail.size()> levels;
};

/// A mesh laid out for drawing: cut into chunks, each with all its levels of detail.
struct ChunkedMesh {
    explicit ChunkedMesh(const Mesh& mesh);

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshChunk> chunks;
};

/// The coarsest level that gives up nothing larger than `detail` metres.
std::size_t LevelFor(float detail);

}  // namespace platform
