/*
 * Builds navigation tiles from scenery colliders when a way needs them, and moves the agents. Path
 * requests first drop the tiles whose scenery has changed, then build those around the two ends
 * and search. Prepare only queues tiles, which Run builds at most one at a time in the motion
 * phase. _tiles records each tile built with the fingerprint of its scenery, which is how changes
 * are noticed.
 */
#include "platform/navigation/navigation.h"

#include "platform/core/time.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/bullet/collider_set.h"
#include "platform/physics/bullet/convert.h"
#include "platform/physics/physics.h"

namespace platform {
namespace {

/// Metres round the two ends in which a way is looked for; the next is tried only when there is none.
constexpr std::array SearchMargins{2.0F, 8.0F, 16.0F};
/// A walk that needs more is not meant: its far end is off the level.
constexpr int MaxTilesForOneWalk = NavMesh::MaxTiles / 2;

std::vector<NavMesh::Tile> TilesAround(Vec3 a, Vec3 b, float margin) {
    const NavMesh::Tile first = NavMesh::TileAt(glm::min(a, b) - margin);
    const NavMesh::Tile last = NavMesh::TileAt(glm::max(a, b) + margin);
    std::vector<NavMesh::Tile> tiles;
    // Counted in 64 bits, since ends far apart could overflow an int. From x = 0 to 20 at z = 0, a
    // margin of 2 takes x tiles -1 to 2 and z tiles -1 to 0, 8 in all.
    if ((last.x - first.x + 1LL) * (last.z - first.z + 1LL) > MaxTilesForOneWalk) return tiles;
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) tiles.push_back({x, z});
    }
    return tiles;
}

template <class Visit>
void VisitScenery(const MeshBounds& space, Visit visit) {
    for (const PlacedCollider& placed : Use<Physics>().Colliders().All()) {
        if (placed.isScenery && placed.Touches(ToBullet(space.min), ToBullet(space.max))) visit(placed);
    }
}

/// A sum, because the colliders' order changes whenever one leaves.
std::uint64_t Fingerprint(const MeshBounds& space) {
    constexpr std::uint64_t Scatter = 0x9E3779B97F4A7C15;
    std::uint64_t sum = 0;
    VisitScenery(space, [&](const PlacedCollider& placed) {
        // Mixed before summing, because plain sums would confuse id 1 at version 2 with id 2 at
        // version 1.
        const std::uint64_t mixed = (placed.id * Scatter + placed.poseVersion) * Scatter;
        sum += mixed ^ (mixed >> 32);
    });
    return sum;
}

}  // namespace

std::optional<NavMesh::Path> Navigation::FindPath(Vec3 from, Vec3 to) {
    DropChangedTiles();
    std::optional<NavMesh::Path> path;
    for (const float margin : SearchMargins) {
        for (const NavMesh::Tile tile : TilesAround(from, to, margin)) BuildTile(tile);
        path = _mesh.FindPath(from, to);
        // No path means an end is off the mesh. The tiles around both ends were already built, so
        // a wider margin would not help. An incomplete path may still find a way round, and is
        // returned if the widest margin finds none.
        if (!path || path->isComplete) break;
    }
    return path;
}

// Tries only the narrowest margin, so a way that needs a longer detour comes back incomplete.
std::optional<NavMesh::Path> Navigation::FindNearPath(Vec3 from, Vec3 to) {
    DropChangedTiles();
    for (const NavMesh::Tile tile : TilesAround(from, to, SearchMargins.front())) BuildTile(tile);
    return _mesh.FindPath(from, to);
}

void Navigation::Prepare(Vec3 from, Vec3 to) {
    for (const NavMesh::Tile tile : TilesAround(from, to, SearchMargins.front())) {
        if (std::ranges::find(_wanted, tile) == _wanted.end()) _wanted.push_back(tile);
    }
}

std::optional<float> Navigation::GroundHeight(Vec3 position, float reach) {
    std::optional<float> height;
    float length = 2 * reach;
    VisitScenery({position - WorldUp * reach, position + WorldUp * reach}, [&](const PlacedCollider& placed) {
        if (const auto hit = placed.Cast(ToBullet(position + WorldUp * reach), {0, -1, 0}, length, 0)) {
            height = hit->point.y();
            // Shortening the ray to each hit leaves only higher surfaces to be found, so the
            // highest within reach wins whatever the order of the colliders.
            length = hit->distance;
        }
    });
    return height;
}

void Navigation::DropChangedTiles() {
    for (PlacedCollider& placed : Use<Physics>().Colliders().All()) {
        if (placed.isScenery) placed.Refresh();
    }
    const std::uint64_t everything = Fingerprint({Vec3(-BT_LARGE_FLOAT), Vec3(BT_LARGE_FLOAT)});
    // Above 512 tiles all are dropped, which leaves room for the largest walk allowed.
    const bool isCrowded = std::ssize(_tiles) > NavMesh::MaxTiles - MaxTilesForOneWalk;
    // Usually nothing has changed, and one fingerprint of the whole scenery spares one for each
    // tile.
    if (std::exchange(_sceneryFingerprint, everything) == everything && !isCrowded) return;
    std::erase_if(_tiles, [&](const auto& entry) {
        const auto& [tile, fingerprint] = entry;
        if (!isCrowded && fingerprint == Fingerprint(NavMesh::Surroundings(tile))) return false;
        _mesh.Remove(tile);
        return true;
    });
}

bool Navigation::BuildTile(NavMesh::Tile tile) {
    if (_tiles.contains(tile)) return false;
    const MeshBounds space = NavMesh::Surroundings(tile);
    std::vector<Vec3> triangles;
    VisitScenery(space, [&](const PlacedCollider& placed) {
        btVector3 min, max;
        // The shape lists its triangles in its own frame, so the tile's box is taken there and the
        // corners are brought back.
        btTransformAabb(ToBullet(space.min), ToBullet(space.max), 0, placed.pose.inverse(), min, max);
        std::vector<btVector3> corners;
        placed.shape->AppendTriangles(min, max, corners);
        for (const btVector3& corner : corners) triangles.push_back(FromBullet(placed.pose * corner));
    });
    _mesh.Build(tile, triangles);
    // Recorded even when there was no ground, or an empty tile would be built again at every
    // request.
    _tiles[tile] = Fingerprint(space);
    return true;
}

void Navigation::Run(Phase phase) {
    if (phase != Phase::Motion) return;
    // Stale tiles go first; otherwise BuildTile would take them for present and skip them.
    if (!_wanted.empty()) DropChangedTiles();
    // Tiles that already exist are passed over, so each run builds at most one and the cost is
    // spread over frames.
    for (bool hasBuilt = false; !hasBuilt && !_wanted.empty(); _wanted.pop_front())
        hasBuilt = BuildTile(_wanted.front());
    for (NavAgent* agent : _agents) agent->Advance(Time::Delta());
}

}  // namespace platform
