/*
 * Welds a mesh's vertices into corners by place, then merges corners along short edges into
 * clusters; a vertex finds its position through corner and cluster. Two union-find tables do the
 * joining: one for clusters, which each Coarsen takes further, and one for connected pieces,
 * settled in the constructor. Edges stay sorted by their first length, so a step can stop early.
 */
#include "platform/render/geometry/simplifier.h"

#include <bit>

namespace platform {
namespace {

constexpr float WeldStepsPerMetre = 4096;
constexpr float LongestUsefulEdge = 1;
/// Above the 1/3 between neighbouring corners of a box, which must never melt.
constexpr float LeastAgreement = 0.42f;
constexpr float SpeckInDetails = 1.6f;
constexpr std::uint32_t None = ~0u;

// Points the items it passes at their grandparents, which shortens later walks.
std::uint32_t Root(std::vector<std::uint32_t>& parents, std::uint32_t item) {
    while (parents[item] != item) item = parents[item] = parents[parents[item]];
    return item;
}

void Flatten(std::vector<std::uint32_t>& parents) {
    for (std::uint32_t item = 0; item < parents.size(); ++item) parents[item] = Root(parents, item);
}

std::size_t Hash(glm::ivec3 place) {
    const glm::uvec3 bits(place);
    const std::uint64_t mixed =
        bits.x * 0x9E3779B97F4A7C15ull + bits.y * 0xC2B2AE3D27D4EB4Full + bits.z * 0x165667B19E3779F9ull;
    return mixed >> 32;
}

}  // namespace

Simplifier::Simplifier(const Mesh& mesh) {
    WeldCorners(mesh);
    _clusterOf.resize(_clusters.size());
    // Each corner starts as its own cluster; FindEdgesAndPieces copies this table as its own
    // start, so it must be filled first.
    std::iota(_clusterOf.begin(), _clusterOf.end(), 0);
    FindEdgesAndPieces(mesh);
}

void Simplifier::WeldCorners(const Mesh& mesh) {
    // An open table: a node for each of a landscape's 300,000 vertices would take most of the loading time.
    std::vector<std::uint32_t> table(std::bit_ceil(mesh.vertices.size() * 2 + 1), None);
    // The size is a power of two, so masking wraps a slot, and above twice the vertex count, so a
    // probe meets an empty slot: 1000 vertices get 2048.
    const std::size_t mask = table.size() - 1;
    std::vector<glm::ivec3> places;
    _cornerOf.reserve(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        const glm::ivec3 place(glm::floor(vertex.position * WeldStepsPerMetre + 0.5f));
        std::size_t slot = Hash(place) & mask;
        while (table[slot] != None && places[table[slot]] != place) slot = (slot + 1) & mask;
        if (table[slot] == None) {
            table[slot] = static_cast<std::uint32_t>(places.size());
            places.push_back(place);
            // The count stays 1 however many vertices land here: the first one's position stands
            // for the corner, while the normals add up.
            _clusters.push_back({.positionSum = vertex.position, .bone = vertex.bone});
        }
        _cornerOf.push_back(table[slot]);
        _clusters[table[slot]].normalSum += vertex.normal;
    }
}

void Simplifier::FindEdgesAndPieces(const Mesh& mesh) {
    _pieceOf = _clusterOf;
    for (const auto& indices : mesh.indices) {
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const std::uint32_t from = _cornerOf[indices[i]];
            const std::uint32_t to = _cornerOf[indices[i % 3 == 2 ? i - 2 : i + 1]];
            const std::uint32_t piece = Root(_pieceOf, from);
            // Joined before the checks below, so that edges across bones or too long to melt still
            // connect a piece.
            _pieceOf[Root(_pieceOf, to)] = piece;
            // The neighbouring triangle runs along the same edge the other way.
            if (from >= to || _clusters[from].bone != _clusters[to].bone) continue;
            // Nothing has merged yet, so the sums are plain positions.
            const float length = glm::distance(_clusters[from].positionSum, _clusters[to].positionSum);
            if (length < LongestUsefulEdge) _edges.push_back({length, from, to});
        }
    }
    std::ranges::sort(_edges, {}, &Edge::length);
    Flatten(_pieceOf);
    _pieces.resize(_clusters.size());
    for (std::size_t corner = 0; corner < _clusters.size(); ++corner) {
        _pieces[_pieceOf[corner]].Add(_clusters[corner].positionSum);
    }
}

// Starts again at the shortest edge: pairs already merged are skipped, and pairs refused at a
// finer detail may now pass.
void Simplifier::Coarsen(float detail) {
    _detail = detail;
    for (const Edge& edge : _edges) {
        if (edge.length >= detail) break;
        const std::uint32_t kept = Root(_clusterOf, edge.from);
        const std::uint32_t melted = Root(_clusterOf, edge.to);
        Cluster& a = _clusters[kept];
        const Cluster& b = _clusters[melted];
        // Earlier merges moved the centres, so the stored length no longer tells the distance.
        if (kept == melted || glm::distance(a.Center(), b.Center()) >= detail) continue;
        if (glm::dot(a.Normal(), b.Normal()) < LeastAgreement) continue;
        a.positionSum += b.positionSum;
        a.normalSum += b.normalSum;
        a.count += b.count;
        // The melted cluster keeps its old sums, but after Flatten no corner leads to it.
        _clusterOf[melted] = kept;
    }
    Flatten(_clusterOf);
}

// A triangle has collapsed once two of its vertices share a cluster. At a detail of 0.1, pieces
// whose bounds measure under 0.16 from corner to corner go too.
bool Simplifier::Keeps(const std::uint32_t* triangle) const {
    const Cluster* a = &ClusterOf(triangle[0]);
    const Cluster* b = &ClusterOf(triangle[1]);
    const Cluster* c = &ClusterOf(triangle[2]);
    return a != b && b != c && a != c && glm::length(Piece(triangle[0]).Size()) >= _detail * SpeckInDetails;
}

}  // namespace platform
