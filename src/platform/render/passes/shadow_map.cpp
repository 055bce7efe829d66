/*
 * Fits a rectangle of a depth sheet over a box in light space, draws casters into it and hands
 * shaders the way from light space to the sheet. Cover sets the box, scale and shift together, so
 * it must come before Draw and Apply. Draw only reads them, which lets one map be filled strip by
 * strip over several calls.
 */
#include "platform/render/passes/shadow_map.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/view.h"

namespace platform {
namespace {

/// Kept empty, since look-ups outside the map repeat its edge.
constexpr float BorderTexels = 4;
constexpr float TexelStepsPerDoubling = 4;
// Casters are asked for in detail to suit the texels, so a coarse map is drawn from coarser
// meshes.
constexpr float DetailInTexels = 2.5F;
constexpr float SunDistance = 1e5F;
constexpr float DepthMargin = 0.5F;
/// A coarser level of detail may stand a little proud of the surface that is seen.
constexpr float BiasTexels = 0.8F;
constexpr float SlopeBias = 2.2F, ConstantBias = 2;

}  // namespace

void ShadowMap::Cover(const MeshBounds& region, float leastTexel) {
    const Vec2 size(_size);
    const Vec2 needed = glm::max(Vec2(region.Size()) / (size - 2 * BorderTexels), leastTexel);
    // Rounds the texel up to a quarter step of a power of two, so small changes in the region
    // leave it alone: 0.1 becomes 2^-3.25, about 0.105. The least texel must be above 0, or a flat
    // region would give the logarithm of 0.
    const Vec2 texel = glm::exp2(glm::ceil(glm::log2(needed) * TexelStepsPerDoubling) / TexelStepsPerDoubling);
    // The corner lies on a whole number of texels, so the map moves in whole texels and still
    // edges do not shimmer.
    const Vec2 corner = (glm::round(Vec2(region.Center()) / texel) - size / 2.0F) * texel;
    _box = {Vec3(corner, region.min.z - DepthMargin), Vec3(corner + size * texel, region.max.z + DepthMargin)};
    _coarsestTexel = std::max(texel.x, texel.y);
    _scale = Vec3(size / Vec2(_sheetSize), 1) / _box.Size();
    // Takes the box's low corner to this map's corner of the sheet, and moves look-ups 0.8 texel
    // towards the sun against false shading.
    _shift =
        Vec3(Vec2(_corner) / Vec2(_sheetSize), 0) - (_box.min + WorldForward * _coarsestTexel * BiasTexels) * _scale;
}

void ShadowMap::Draw(MeshPainter& painter, std::span<const MeshInstance* const> casters, const Mat4& toLight, int strip,
                     int stripCount) const {
    // Strips share their edges exactly, so no column is left out: of 16 strips over 2560 texels,
    // number 3 spans 480 to 640.
    const int left = _size.x * strip / stripCount, right = _size.x * (strip + 1) / stripCount;
    MeshBounds box = _box;
    box.min.x = Mix(_box.min.x, _box.max.x, 1.0F * left / _size.x);
    box.max.x = Mix(_box.min.x, _box.max.x, 1.0F * right / _size.x);

    std::vector<MeshRun> runs;
    const ChunkJudge judge = [&](const MeshBounds& bounds) -> std::optional<ChunkChoice> {
        const MeshBounds seen = Transformed(bounds, toLight);
        // Depth counts as well: a caster between the sun and the box is dropped, so the covered
        // region must reach it.
        if (glm::any(glm::lessThan(seen.max, box.min)) || glm::any(glm::greaterThan(seen.min, box.max))) return {};
        return ChunkChoice{_coarsestTexel * DetailInTexels};
    };
    for (const MeshInstance* caster : casters) SelectRuns(*caster, judge, ChunkOrder::NearFirst, runs);

    glViewport(_corner.x + left, _corner.y, right - left, _size.y);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
    const Mat4 toClip = glm::translate(glm::scale(Mat4(1), 2.0F / box.Size()), -box.Center()) * toLight;
    // A vector times the matrix applies the inverse of a rotation, which brings the point back
    // from light space to the world.
    const Vec3 sun = Vec4(box.Center() - WorldForward * SunDistance, 1) * toLight;
    painter.BeginPass([toClip](Shader& shader) { shader.Set("viewProjection", toClip); }, sun,
                      std::span<const Vec4, 6>(ClipPlanes(toClip)).first<4>());
    for (const MeshRun& run : runs) {
        if (run.pass != MeshPass::Opaque) continue;
        painter.Prepare(MeshShading::Depth, run);
        painter.Draw(run);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(Shader& shader, const std::string& name) const {
    shader.Set(name + "Scale", _scale);
    shader.Set(name + "Shift", _shift);
}

}  // namespace platform
