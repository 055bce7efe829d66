/*
 * Turns triangles into Detour navigation tiles with Recast and finds paths over the tiles present.
 * Build rasterizes a tile with a border around it, reduces the open cells to polygons and hands
 * the result to the mesh. FindPath snaps both ends to polygons, searches a corridor between them
 * and pulls it straight into corners. The walker's size is baked into the tiles, so changing it
 * only affects tiles built afterwards.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace platform {
namespace {

constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
constexpr int TileCells = 40;
// 8 m. Detour's grid, TileAt and Surroundings all depend on this size.
constexpr float TileSize = TileCells * CellSize;

// The walker, in cells.
constexpr int Radius = 1;
// Headroom is 1.5 m and a step 0.4 m, as both count cells of CellHeight; the radius counts cells
// of CellSize, so 0.2 m.
constexpr int Headroom = 15;
constexpr int Step = 4;
constexpr float MaxSlope = 45;

// Erosion eats into the raster from its outer edge. The border must be wider than the radius, so
// that this loss stays outside the tile and neighbours still join.
constexpr int Border = Radius + 3;
constexpr float MaxEdgeError = 1.1f;
constexpr int MergedRegionCells = 400;
constexpr float DetailSpacing = 1.6f;
constexpr float DetailError = 0.2f;
constexpr float WorldHeight = 400;

constexpr glm::vec3 Reach{0.7f, 2, 0.7f};
// Detour packs tile, polygon and a reuse counter into one reference. With 32-bit references, 1024
// tiles and 1024 polygons take 10 bits each and leave 12; init refuses fewer than 10 for the
// counter.
constexpr int MaxPolygonsPerTile = 1024;
constexpr int MaxSearchNodes = 2048;
constexpr int MaxPathLength = 256;
constexpr unsigned short WalkFlag = 1;

template <class T>
auto Own(T* object, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, free);
}

bool Rasterize(rcContext& context, MeshBounds space, std::span<const glm::vec3> triangles, rcCompactHeightfield& open) {
    // There must be at least one triangle, which Build ensures. The height range comes from the
    // triangles instead of the very tall space passed in.
    const auto [lowest, highest] = std::ranges::minmax(triangles, {}, [](glm::vec3 corner) { return corner.y; });
    // Whole cells, so that neighbouring tiles round their heights alike.
    space.min.y = std::floor(lowest.y) - 1;
    space.max.y = highest.y + 1;
    // 48 cells, which matches the 9.6 m that Surroundings spans.
    const int cells = TileCells + 2 * Border;
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, cells, cells, &space.min.x, &space.max.x, CellSize, CellHeight)) {
        return false;
    }
    const float minUp = std::cos(glm::radians(MaxSlope));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec3 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // Comparing against the length avoids a division, and a triangle without area fails the
        // test. The winding counts: faces that look down are not walkable, but they are still
        // rasterized because they block the room below.
        const bool isWalkable = normal.y > minUp * glm::length(normal);
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, 1);
    }
    // The order matters. The first filter passes walkability up from the ground to a low obstacle
    // on it; the second clears ground without headroom, and would clear that very ground if it ran
    // first.
    rcFilterLowHangingWalkableObstacles(&context, Step, *solid);
    rcFilterWalkableLowHeightSpans(&context, Headroom, *solid);
    return rcBuildCompactHeightfield(&context, Headroom, Step, *solid, open) &&
           rcErodeWalkableArea(&context, Radius, open);
}

// The result only points into polygons and detail, so both must live until the tile data is
// created.
dtNavMeshCreateParams Describe(NavMesh::Tile tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = Headroom * CellHeight;
    params.walkableRadius = Radius * CellSize;
    params.walkableClimb = Step * CellHeight;
    params.tileX = tile.x;
    params.tileY = tile.z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = CellSize;
    params.ch = CellHeight;
    return params;
}

}  // namespace

NavMesh::NavMesh() : _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // The grid starts at the world's origin, which is what makes TileAt agree with Detour's own
    // tile numbers.
    const dtNavMeshParams params{{0, 0, 0}, TileSize, TileSize, MaxTiles, MaxPolygonsPerTile};
    _mesh->init(&params);
    _query->init(_mesh.get(), MaxSearchNodes);
}

NavMesh::Tile NavMesh::TileAt(glm::vec3 position) {
    // Rounding down matters below zero: x = -1 lies in tile -1, where a bare cast would give 0.
    return {static_cast<int>(std::floor(position.x / TileSize)), static_cast<int>(std::floor(position.z / TileSize))};
}

MeshBounds NavMesh::Surroundings(Tile tile) {
    // Tile 1 covers x from 8 to 16, and its surroundings reach from 7.2 to 16.8.
    const glm::vec3 corner = glm::vec3(tile.x, 0, tile.z) * TileSize;
    const glm::vec3 border{Border * CellSize, WorldHeight, Border * CellSize};
    return {corner - border, corner + glm::vec3(TileSize, 0, TileSize) + border};
}

// A tile already in place has to be removed first, since Detour refuses a second one at the same
// spot and the old one would stay.
void NavMesh::Build(Tile tile, std::span<const glm::vec3> triangles) {
    if (triangles.empty()) return;
    rcContext context(false);
    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it made, so the first failure ends the chain and leaves
    // the tile empty.
    const bool hasGround = Rasterize(context, Surroundings(tile), triangles, *open) &&
                           rcBuildRegionsMonotone(&context, *open, Border, 0, MergedRegionCells) &&
                           rcBuildContours(&context, *open, MaxEdgeError, 0, *contours) && contours->nconts > 0 &&
                           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
                           rcBuildPolyMeshDetail(&context, *polygons, *open, DetailSpacing, DetailError, *detail);
    if (!hasGround) return;

    // The default filter passes only polygons with at least one flag set; without this no path
    // would find any.
    std::fill_n(polygons->flags, polygons->npolys, WalkFlag);
    dtNavMeshCreateParams params = Describe(tile, *polygons, *detail);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return;
    // The mesh owns the data only once the tile is added; on failure it is still ours to free.
    if (dtStatusFailed(_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

void NavMesh::Remove(Tile tile) {
    if (const dtTileRef ref = _mesh->getTileRefAt(tile.x, tile.z, 0)) _mesh->removeTile(ref, nullptr, nullptr);
}

std::optional<NavMesh::Path> NavMesh::FindPath(glm::vec3 from, glm::vec3 to) const {
    const dtQueryFilter filter;
    // Polygons are found by their bounds, which may reach much further than they do.
    const auto snap = [&](glm::vec3 position, glm::vec3& nearest) {
        dtPolyRef polygon = 0;
        _query->findNearestPoly(&position.x, &Reach.x, &filter, &polygon, &nearest.x);
        return glm::all(glm::lessThanEqual(glm::abs(nearest - position), Reach)) ? polygon : 0;
    };
    glm::vec3 start, end;
    const dtPolyRef first = snap(from, start), last = snap(to, end);
    if (!first || !last) return {};

    std::array<dtPolyRef, MaxPathLength> polygons{};
    int polygonCount = 0;
    _query->findPath(first, last, &start.x, &end.x, &filter, polygons.data(), &polygonCount, MaxPathLength);
    // The search also yields a corridor when the goal cannot be reached or a limit is hit. It then
    // ends at another polygon than the last one, which is how an incomplete path is told apart.
    if (polygonCount == 0) return {};

    Path path{std::vector<glm::vec3>(MaxPathLength), polygons[polygonCount - 1] == last};
    // The end must lie on the corridor, so it moves to the point of its final polygon closest to
    // the destination.
    if (!path.isComplete) _query->closestPointOnPoly(polygons[polygonCount - 1], &to.x, &end.x, nullptr);
    int cornerCount = 0;
    _query->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &path.corners[0].x, nullptr, nullptr,
                             &cornerCount, MaxPathLength);
    path.corners.resize(cornerCount);
    // The first corner is the start itself. A lone corner is kept, so that a path whose ends
    // coincide still has its end.
    if (cornerCount > 1) path.corners.erase(path.corners.begin());
    return path;
}

}  // namespace platform
