#pragma once

#include <cstdint>
#include <vector>

#include "platform/model/mesh.h"

namespace platform {

/// Makes a mesh coarser step by step, for things seen from afar.
///
/// Corners joined by a short edge melt into one, but only where the surface faces roughly the same way at both: bevels
/// and the many sides of a barrel go, while a thin board or a wire keeps its thickness. Loose pieces that have become
/// specks are left out. A vertex keeps its own colour and normal, so the shading does not change.
class Simplifier {
public:
    explicit Simplifier(const Mesh& mesh);

    /// Gives up details below that many metres. Each call goes on from the last.
    void Coarsen(float detail);
    /// Whether the triangle of these three vertices is still worth drawing.
    bool Keeps(const std::uint32_t* triangle) const;
    glm::vec3 Position(std::uint32_t vertex) const { return ClusterOf(vertex).Center(); }
    /// The mean of the normals that meet at the vertex.
    glm::vec3 SmoothNormal(std::uint32_t vertex) const { return ClusterOf(vertex).Normal(); }
    /// The bounds of the connected piece that the vertex belongs to.
    const MeshBounds& Piece(std::uint32_t vertex) const { return _pieces[_pieceOf[_cornerOf[vertex]]]; }

private:
    struct Cluster {
        glm::vec3 positionSum{0};
        glm::vec3 normalSum{0};
        float count = 1;
        std::uint32_t bone = 0;

        glm::vec3 Center() const { return positionSum / count; }
        glm::vec3 Normal() const { return normalSum / glm::max(glm::length(normalSum), 1e-3f); }
    };
    struct Edge {
        float length;
        std::uint32_t from;
        std::uint32_t to;
    };

    void WeldCorners(const Mesh& mesh);
    void FindEdgesAndPieces(const Mesh& mesh);
    const Cluster& ClusterOf(std::uint32_t vertex) const { return _clusters[_clusterOf[_cornerOf[vertex]]]; }

    float _detail = 0;
    std::vector<std::uint32_t> _cornerOf;   ///< By vertex: those at one place share a corner.
    std::vector<std::uint32_t> _clusterOf;  ///< By corner.
    std::vector<std::uint32_t> _pieceOf;    ///< By corner.
    std::vector<Cluster> _clusters;
    std::vector<MeshBounds> _pieces;
    std::vector<Edge> _edges;  ///< Shortest first.
};

}  // namespace platform
