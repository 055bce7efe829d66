#include "platform/render/geometry/gpu_mesh.h"

namespace platform {

GpuMesh::GpuMesh(const Mesh& mesh)
    : array(sizeof(PackedVertex), {{3, AttributeType::Float, offsetof(PackedVertex, position)},
                                   {4, AttributeType::SignedByte, offsetof(PackedVertex, normal)},
                                   {4, AttributeType::UnitByte, offsetof(PackedVertex, color)},
                                   {4, AttributeType::SignedByte, offsetof(PackedVertex, smoothNormal)},
                                   {3, AttributeType::Float, offsetof(PackedVertex, morphShift)}}),
      boneBounds(mesh.bones.size()) {
    ChunkedMesh chunked(mesh);
    array.Upload(std::as_bytes(std::span(chunked.vertices)), chunked.indices);
    if (mesh.bones.size() == 1 && mesh.morphPositions.empty()) culler.emplace(chunked);
    chunks = std::move(chunked.chunks);
    for (const MeshChunk& chunk : chunks) {
        bounds.Add(chunk.bounds.min);
        bounds.Add(chunk.bounds.max);
    }
    for (const MeshVertex& vertex : mesh.vertices) boneBounds[vertex.bone].Add(vertex.position);
}

}  // namespace platform
