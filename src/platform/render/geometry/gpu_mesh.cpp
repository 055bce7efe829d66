/*
 * Makes a drawable mesh in two steps: MeshLayout computes chunks, culler and bone bounds, and
 * GpuMesh takes them over and uploads the rest.
 */
#include "platform/render/geometry/gpu_mesh.h"

namespace platform {

MeshLayout::MeshLayout(const Mesh& mesh) : chunked(mesh), boneBounds(mesh.bones.size()) {
    // The culler tests resting positions under a single pose, so several bones or a blend shape
    // rule it out.
    if (mesh.bones.size() == 1 && mesh.morphPositions.empty()) culler.emplace(chunked);
    for (const MeshVertex& vertex : mesh.vertices) boneBounds[vertex.bone].Add(vertex.position);
}

GpuMesh::GpuMesh(MeshLayout layout)
    : array(sizeof(PackedVertex), {{3, AttributeType::Float, offsetof(PackedVertex, position)},
                                   {4, AttributeType::SignedByte, offsetof(PackedVertex, normal)},
                                   {4, AttributeType::UnitByte, offsetof(PackedVertex, color)},
                                   {4, AttributeType::SignedByte, offsetof(PackedVertex, smoothNormal)},
                                   {4, AttributeType::SignedByte, offsetof(PackedVertex, morphShift)}}),
      chunks(std::move(layout.chunked.chunks)),
      culler(std::move(layout.culler)),
      boneBounds(std::move(layout.boneBounds)) {
    // Vertices and indices were not moved out above, so they can still be read from the layout
    // here.
    array.Upload(std::as_bytes(std::span(layout.chunked.vertices)), layout.chunked.indices);
    // Reads the member, as the layout's own chunks have been moved from.
    for (const MeshChunk& chunk : chunks) {
        bounds.Add(chunk.bounds.min);
        bounds.Add(chunk.bounds.max);
    }
}

}  // namespace platform
