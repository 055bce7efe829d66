#pragma once

#include <optional>

#include "platform/render/geometry/face_culler.h"
#include "platform/render/gpu/vertex_array.h"

namespace platform {

/// All of a `GpuMesh` that can be worked out on any thread.
struct MeshLayout {
    explicit MeshLayout(const Mesh& mesh);

    ChunkedMesh chunked;
    std::optional<FaceCuller> culler;
    std::vector<MeshBounds> boneBounds;
};

/// A mesh on the graphics device, with what culling needs to know of it.
struct GpuMesh {
    explicit GpuMesh(MeshLayout layout);

    VertexArray array;
    std::vector<MeshChunk> chunks;
    MeshBounds bounds;
    std::optional<FaceCuller> culler;    ///< For a mesh that keeps its shape.
    std::vector<MeshBounds> boneBounds;  ///< What each bone carries, at rest.
};

}  // namespace platform
