#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/model/mesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

/// Walkable ground as square tiles that come and go one by one, and the paths over those that are there.
class NavMesh {
public:
    static constexpr int MaxTiles = 1024;

    struct Tile {
        int x = 0;
        int z = 0;

        auto operator<=>(const Tile&) const = default;
    };

    struct Path {
        std::vector<glm::vec3> corners;  ///< The start is not among them.
        bool isComplete = false;         ///< Otherwise it ends as near to the destination as the ground goes.
    };

    NavMesh();

    static Tile TileAt(glm::vec3 position);
    /// The space whose triangles shape a tile: a little more than the tile, at any height.
    static MeshBounds Surroundings(Tile tile);

    /// `triangles` holds three corners each. A tile without walkable ground stays empty.
    void Build(Tile tile, std::span<const glm::vec3> triangles);
    void Remove(Tile tile);

    /// Nothing when either end is off the mesh.
    std::optional<Path> FindPath(glm::vec3 from, glm::vec3 to) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

}  // namespace platform
