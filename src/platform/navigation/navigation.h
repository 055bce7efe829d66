#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/core/maths.h"
#include "platform/core/module.h"
#include "platform/navigation/nav_mesh.h"

namespace platform {

class NavAgent;

/// The walkable ground, built a tile at a time from the scenery's colliders where it is asked for, so that a level
/// needs no baking and loads without it. A tile is built again once the colliders around it are no longer the same.
class Navigation final : public Module {
public:
    /// Nothing when either end is off the walkable ground.
    std::optional<NavMesh::Path> FindPath(Vec3 from, Vec3 to);
    /// The same over the ground near the straight way alone, which it builds no wider when that is not enough: for a
    /// short walk that may well be impossible, asked for among many.
    std::optional<NavMesh::Path> FindNearPath(Vec3 from, Vec3 to);
    /// Has the tiles for a walk built over the next frames, so that asking for it later costs no frame its time.
    void Prepare(Vec3 from, Vec3 to);
    /// The height of the scenery within `reach` above or below a point.
    static std::optional<float> GroundHeight(Vec3 position, float reach);

    void Run(Phase phase) override;

private:
    friend class NavAgent;

    void DropChangedTiles();
    /// False when it was there already.
    bool BuildTile(NavMesh::Tile tile);

    NavMesh _mesh;
    /// Each with the fingerprint of the colliders it was built from.
    std::map<NavMesh::Tile, std::uint64_t> _tiles;
    std::uint64_t _sceneryFingerprint = 0;
    std::deque<NavMesh::Tile> _wanted;
    std::vector<NavAgent*> _agents;
};

}  // namespace platform
