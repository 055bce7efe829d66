/*
 * Cuts a mesh into chunks and writes every chunk's levels of detail into one shared vertex list
 * and one index list. Group sorts the triangles by pass and ground, and Cut splits each group in
 * place into parts. The constructor then coarsens the simplifier step by step and writes what it
 * keeps, so levels must be built from the finest on. Parts are views into the groups, and
 * triangles point into the mesh's indices, so neither may change meanwhile.
 */
#include "platform/render/geometry/chunked_mesh.h"

#include "platform/render/geometry/simplifier.h"

namespace platform {
namespace {

constexpr std::size_t ChunkTriangles = 1400;
/// Nothing smaller is cut up: a soldier or a lorry is one call.
constexpr float SmallestCutSize = 9;
constexpr float GroundSize = 40;
/// A level must save this share of the triangles to be worth its memory.
constexpr float LeastSaving = 0.12f;

struct Triangle {
    // Points at three successive indices in the mesh; the simplifier is asked by this pointer
    // whether the triangle remains.
    const std::uint32_t* corners;
    glm::vec3 place;  ///< Shared by all triangles of a small piece, which keeps them in one chunk.
    bool glows;
};
using Triangles = std::span<Triangle>;

// Halves the triangles across the longer horizontal axis until a part is small in number or
// extent; height plays no role. 3000 triangles spread evenly over 40 metres become two parts of
// 1500, then four of 750.
void Cut(Triangles triangles, std::vector<Triangles>& parts) {
    if (triangles.empty()) return;
    MeshBounds bounds;
    for (const Triangle& triangle : triangles) bounds.Add(triangle.place);
    const glm::vec3 size = bounds.Size();
    const int axis = size.x > size.z ? 0 : 2;
    // The size is that of the places, not the corners. A small piece on its own has size 0 and
    // stays whole however many triangles it has. Beyond this line the places differ, so both
    // halves get some and the recursion ends.
    if (triangles.size() <= ChunkTriangles || size[axis] < SmallestCutSize) return parts.push_back(triangles);
    const float middle = bounds.Center()[axis];
    const auto second = std::stable_partition(triangles.begin(), triangles.end(),
                                              [&](const Triangle& t) { return t.place[axis] < middle; });
    Cut({triangles.begin(), second}, parts);
    Cut({second, triangles.end()}, parts);
}

MeshPass PassOf(Surface surface) {
    if (surface == Surface::Water) return MeshPass::Water;
    return surface == Surface::Translucent ? MeshPass::Translucent : MeshPass::Opaque;
}

/// Keyed by pass, and by whether they are ground.
using TriangleGroups = std::map<std::pair<MeshPass, bool>, std::vector<Triangle>>;

TriangleGroups Group(const Mesh& mesh, const Simplifier& simplifier) {
    TriangleGroups groups;
    for (const Surface surface : {Surface::Lit, Surface::Glow, Surface::Water, Surface::Translucent}) {
        const auto& indices = mesh.Indices(surface);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const MeshBounds& piece = simplifier.Piece(indices[i]);
            // Measured along the diagonal: a flat piece of 30 by 30 metres spans about 42 and
            // counts as ground. Its triangles are placed by their own first corner, since a shared
            // centre would make it impossible to cut.
            const bool isGround = glm::length(piece.Size()) > GroundSize;
            const glm::vec3 place = isGround ? mesh.vertices[indices[i]].position : piece.Center();
            groups[{PassOf(surface), isGround}].push_back({&indices[i], place, surface == Surface::Glow});
        }
    }
    return groups;
}

glm::i8vec4 PackNormal(glm::vec3 normal, std::uint32_t bone) {
    // The conversion drops the fraction, so 0.5 is stored as 63. The bone shares the signed byte
    // format, which holds numbers up to 127.
    return {glm::i8vec3(normal * 127.0f), bone};
}

// Gives each vertex its own scale, so that small shifts keep their precision. A longest axis of 1
// metre gives 16 steps and a unit of about 1.016, and is stored as 125. Rounding the steps up
// keeps the unit at least as long as the shift, up to LongestMorph; the least of 1 avoids dividing
// by zero for a vertex that does not move.
glm::i8vec4 PackShift(glm::vec3 shift) {
    const float longest = std::max({std::abs(shift.x), std::abs(shift.y), std::abs(shift.z)});
    const float steps = std::clamp(std::ceil(std::sqrt(longest / LongestMorph) * 127), 1.0f, 127.0f);
    const float unit = LongestMorph * (steps / 127) * (steps / 127);
    return {glm::i8vec3(glm::round(glm::clamp(shift / unit, -1.0f, 1.0f) * 127.0f)), steps};
}

PackedVertex Pack(const Mesh& mesh, const Simplifier& simplifier, std::uint32_t index, MeshPass pass, bool glows) {
    const MeshVertex& vertex = mesh.vertices[index];
    glm::vec4 color = glm::clamp(vertex.color, 0.0f, 1.0f);
    // The opaque pass uses alpha as the mark for glowing, so the authored alpha is dropped there.
    if (pass == MeshPass::Opaque) color.a = glows ? 0 : 1;
    return {simplifier.Position(index), PackNormal(vertex.normal, vertex.bone), glm::u8vec4(color * 255.0f + 0.5f),
            PackNormal(simplifier.SmoothNormal(index), 0),
            mesh.morphPositions.empty() ? glm::i8vec4(0) : PackShift(mesh.morphPositions[index] - vertex.position)};
}

std::size_t CountKept(const std::vector<Triangles>& parts, const Simplifier& simplifier) {
    std::size_t count = 0;
    for (const Triangles part : parts) {
        count += std::ranges::count_if(part, [&](const Triangle& t) { return simplifier.Keeps(t.corners); });
    }
    return count;
}

}  // namespace

ChunkedMesh::ChunkedMesh(const Mesh& mesh) {
    Simplifier simplifier(mesh);
    TriangleGroups groups = Group(mesh, simplifier);
    std::vector<Triangles> parts;
    for (auto& [key, triangles] : groups) {
        Cut(triangles, parts);
        // Only the chunks added for this group take its key; earlier ones keep theirs. From here
        // on chunks[i] belongs to parts[i].
        chunks.resize(parts.size(), {.pass = key.first, .isGround = key.second});
    }

    constexpr std::uint32_t Unused = ~0u;
    // Remembers, across levels, where the latest packed form of each mesh vertex lies, while
    // isPacked starts afresh for each level.
    std::vector<std::uint32_t> packedIndex(mesh.vertices.size(), Unused);
    std::vector<bool> isPacked;
    std::size_t lastCount = 0;
    // Coarser levels add a few vertices of their own: up to a third more in what was measured.
    vertices.reserve(mesh.vertices.size() * 11 / 8);
    for (std::size_t level = 0; level < LevelDetail.size(); ++level) {
        // Pieces that touch only at rest must not melt together when a blend shape parts them.
        if (mesh.morphPositions.empty()) simplifier.Coarsen(LevelDetail[level]);
        const std::size_t count = CountKept(parts, simplifier);
        // After a level of 1000 triangles, one of 900 reuses its ranges and one of 880 is written.
        // lastCount stays put on a skip, so small savings add up. A mesh with blend shapes is
        // never coarsened and shares its first level throughout.
        if (level > 0 && count > lastCount * (1 - LeastSaving)) {
            for (MeshChunk& chunk : chunks) chunk.levels[level] = chunk.levels[level - 1];
            continue;
        }
        lastCount = count;
        isPacked.assign(mesh.vertices.size(), false);
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            MeshChunk& chunk = chunks[i];
            const auto first = static_cast<std::uint32_t>(indices.size());
            for (const Triangle& triangle : parts[i]) {
                if (!simplifier.Keeps(triangle.corners)) continue;
                for (const std::uint32_t index : std::span(triangle.corners, 3)) {
                    if (!isPacked[index]) {
                        isPacked[index] = true;
                        const PackedVertex vertex = Pack(mesh, simplifier, index, chunk.pass, triangle.glows);
                        // Most vertices stay as the finer level has them, and are shared with it.
                        if (packedIndex[index] == Unused || vertices[packedIndex[index]] != vertex) {
                            // Older levels still use the earlier vertex, so the changed one is
                            // added rather than written over it.
                            packedIndex[index] = static_cast<std::uint32_t>(vertices.size());
                            vertices.push_back(vertex);
                        }
                    }
                    indices.push_back(packedIndex[index]);
                    if (level > 0) continue;
                    // Bounds come from the finest level and take in both ends of the blend shape,
                    // so that culling holds for the moved vertices too.
                    chunk.bounds.Add(vertices[indices.back()].position);
                    if (!mesh.morphPositions.empty()) chunk.bounds.Add(mesh.morphPositions[index]);
                }
            }
            // A chunk is finished before the next begins, so one range covers it; it may be empty
            // at a coarse level.
            chunk.levels[level] = {first, static_cast<std::uint32_t>(indices.size()) - first};
        }
    }
    // Must come last, since removing a chunk earlier would break its pairing with parts.
    std::erase_if(chunks, [](const MeshChunk& chunk) { return chunk.bounds.IsEmpty(); });
}

// A detail of 0.1 gives level 2, whose 0.05 is the last not above it. The search skips the first
// entry, so anything below 0.02 gives level 0.
std::size_t LevelFor(float detail) {
    return std::upper_bound(LevelDetail.begin() + 1, LevelDetail.end(), detail) - LevelDetail.begin() - 1;
}

}  // namespace platform
