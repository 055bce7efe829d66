/*
 * Draws a camera's picture in a fixed order of passes that share GL state and one sorted list of
 * visible runs. An opaque picture gets its solids first, then the shadow maps, which the finishing
 * pass applies; one with a translucent ground needs the maps first, because its solids are shaded
 * with them directly. Blended runs and effects follow over the finished colours and depth.
 * ApplyAir supplies the uniforms that sky, mesh and finishing shaders have in common.
 */
#include "platform/render/passes/view_renderer.h"

#include <GLES3/gl3.h>

#include <ranges>

#include "platform/render/gpu/driver_traits.h"
#include "platform/render/gpu/kept_fences.h"
#include "platform/render/passes/noise.h"

namespace platform {
namespace {

/// Details smaller than this many pixels are left out.
constexpr float DetailPixels = 2.9F;
// The shadows take units 2 and 3, so a shader's other textures must keep clear of 1 to 3.
constexpr int NoiseUnit = 1, FirstShadowUnit = 2;
/// The finishing pass knows no normals, and takes every face in shadow to see this much of the sky.
constexpr float SkyInShade = 0.85F;
// A share of the mesh's height: a model 2 high gets a seam of 0.05.
constexpr float SeamShare = 0.025F;

Vec3 Rgb(Color color) {
    return color.ToVec4();
}

// Squaring stands in for the exact curve from stored colour to light: 0.5 becomes 0.25.
Vec3 Linear(Color color) {
    return Rgb(color) * Rgb(color);
}

// The smallest detail worth drawing grows with distance: where a metre covers 290 pixels it is
// 0.01 m. The sort puts what moves before scenery, then goes by pass, then from near to far;
// DrawBlended walks the result backwards. Being stable, it keeps the order of SelectRuns among
// equals.
std::vector<MeshRun> VisibleRuns(const View& view, const DrawList& list, ChunkOrder order) {
    const ChunkJudge judge = [&](const MeshBounds& bounds) -> std::optional<ChunkChoice> {
        if (!view.Sees(bounds)) return {};
        const float distance = DistanceTo(bounds, view.position);
        return ChunkChoice{DetailPixels / view.PixelsPerMetre(distance), distance};
    };
    std::vector<MeshRun> runs;
    for (const MeshInstance& instance : list.meshes) SelectRuns(instance, judge, order, runs);
    std::ranges::stable_sort(
        runs, {}, [](const MeshRun& run) { return std::tuple(run.instance->isScenery, run.pass, run.distance); });
    return runs;
}

// DrawSolids skips these runs and DrawBlended picks them up, so both must ask the same question.
// Water that is not blended appears in both: first as a solid, then for its ripples.
bool IsBlended(const MeshRun& run) {
    return run.pass == MeshPass::Translucent || run.instance->IsFaded();
}

}  // namespace

ViewRenderer::ViewRenderer(DrawStats& stats)
    : _stats(stats),
      _meshes(stats),
      _effects(stats),
      _noise(glm::ivec2(NoiseTextureSize), TextureFormat::Rgba, MakeNoisePixels().data()),
      _noShadow(glm::ivec2(3), TextureFormat::Shadow),
      _chunkOrder(IsSoftwareRasteriser() ? ChunkOrder::FarFirst : ChunkOrder::NearFirst) {
    _noise.SetRepeating();
}

void ViewRenderer::Draw(const View& view, DrawList& list, ViewTarget& target) {
    // The last Draw ended with blending on, depth writes and culling off, so everything is set
    // anew. The clear depends on it too: GL clears no depth while the depth mask is off, and the
    // scissor would limit it.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    const auto prepare = [&](Shader& shader) {
        ApplyAir(shader, view, list);
        target.shadows.Apply(shader, FirstShadowUnit, _noShadow);
    };

    const Color ground = list.background.value_or(list.atmosphere.FogColor(view.forward));
    const bool isOpaque = ground.a >= 1;
    // Has to come before the samples are bound, since the shadows are drawn into targets of their
    // own.
    if (!isOpaque) target.shadows.Update(_meshes, view, list);
    // Premultiplied: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
    target.BindAndClearSamples(Vec4(Rgb(ground) * ground.a, isOpaque ? 0 : ground.a));
    if (!list.background) {
        // With the test off GL writes no depth either, so the solids that follow all cover the
        // sky.
        glDisable(GL_DEPTH_TEST);
        glFrontFace(GL_CW);
        prepare(_sky.Prepare(view));
        _sky.Draw(view, _stats);
        glEnable(GL_DEPTH_TEST);
    }
    KeptFences::Flush();
    _meshes.BeginPass(prepare, view.position, std::span(view.planes).first<4>());
    const std::vector<MeshRun> runs = VisibleRuns(view, list, _chunkOrder);
    DrawSolids(runs, view, isOpaque ? MeshShading::Solid : MeshShading::Shadowed);

    if (isOpaque) {
        // Only now, so that a software rasteriser has the solids to fill meanwhile.
        target.shadows.Update(_meshes, view, list);
        glFrontFace(GL_CW);
        // GL writes depth only while the test is enabled, so it stays on and lets every pixel
        // pass.
        glDepthFunc(GL_ALWAYS);
        _finishing.Draw(view, list, target, prepare, _stats);
        glDepthFunc(GL_LEQUAL);
        KeptFences::Flush();
    } else {
        target.ResolveSamples();
    }

    // In an opaque picture the shadow maps were drawn with the same painter since the solids, so
    // the camera's pass is begun again. The four planes are the sides of the view, without near
    // and far.
    _meshes.BeginPass(prepare, view.position, std::span(view.planes).first<4>());
    target.pictureWithDepth.Bind();
    // Blended surfaces are tested against the solids but leave no depth, so they cannot hide one
    // another. Their colours are premultiplied.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBlended(runs);
    glDisable(GL_CULL_FACE);
    _effects.Draw(view, list);
}

void ViewRenderer::ApplyAir(Shader& shader, const View& view, const DrawList& list) const {
    const Atmosphere& air = list.atmosphere;
    _noise.Bind(NoiseUnit);
    shader.Set("noise", NoiseUnit);
    shader.Set("viewProjection", view.viewProjection);
    shader.Set("eye", view.position);
    shader.Set("time", list.time);
    shader.Set("toSun", air.ToSun());
    shader.Set("sunLight", air.SunLight());
    shader.Set("skyLight", Linear(air.skyLight));
    shader.Set("groundLight", Linear(air.groundLight));
    // Lets a pass that has only the lit colour work out the sun's part of it. The small addend
    // keeps the division finite when ground and sky give no light.
    shader.Set("sunOverAmbient",
               air.SunLight() / (Mix(Linear(air.groundLight), Linear(air.skyLight), SkyInShade) + 1e-3F));
    shader.Set("shadowStrength", air.shadowStrength);
    shader.Set("zenith", Rgb(air.zenith));
    shader.Set("sunGlow", Rgb(air.sunGlow));
    shader.Set("clouds", air.clouds);
    shader.Set("cloudColor", Rgb(air.cloudColor));
    shader.Set("cloudShade", Rgb(air.cloudShade));
    shader.Set("fogColor", Rgb(air.FogColor(view.forward)));
    // Factor and offset that turn a distance into a share of fog: from 20 to 120 they are 0.01 and
    // -0.2, which makes 0.5 at 70. Start and end must differ.
    shader.Set("fog", Vec2(1, -air.fogStart) / (air.fogEnd - air.fogStart));
}

void ViewRenderer::DrawSolids(std::span<const MeshRun> runs, const View& view, MeshShading shading) {
    for (const MeshRun& run : runs) {
        // Models that are cut open are left out here, as they are drawn with both sides of their
        // faces.
        if (!IsBlended(run) && run.instance->fillRate > 0 && !run.instance->IsRevealing()) _meshes.CullAhead(run);
    }
    for (const MeshRun& run : runs) {
        const MeshInstance& instance = *run.instance;
        if (IsBlended(run)) continue;
        // A model that is cut open shows its inside.
        if (instance.IsRevealing()) glDisable(GL_CULL_FACE);
        if (instance.fillRate > 0) DrawSurface(run, shading);
        if (instance.outlineWidth > 0) {
            Shader& shader = _meshes.Prepare(MeshShading::Outline, run);
            // Alpha is coverage in a picture with a translucent ground, so the outline needs 1
            // there; in an opaque one it gets 0, like the clear and the sky.
            shader.Set("outline", instance.outlineColor.WithAlpha(shading == MeshShading::Solid ? 0 : 1).ToVec4());
            // The width is a share of the picture's height, and clip space is 2 across. At 1600 by
            // 900, 0.005 gives (0.005625, 0.01), which is 4.5 pixels both ways.
            shader.Set("outlineWidth", 2 * instance.outlineWidth * view.size.y / Vec2(view.size));
            glDisable(GL_CULL_FACE);
            _meshes.Draw(run);
        }
        glEnable(GL_CULL_FACE);
    }
    _meshes.SettleCulling();
}

void ViewRenderer::DrawBlended(std::span<const MeshRun> runs) {
    // The water's own depth was taken a little off the middle of each pixel.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the ripples towards the eye, so that they pass the depth test against
    // the water already drawn there.
    glPolygonOffset(-1, -4);
    for (const MeshRun& run : runs) {
        if (run.pass == MeshPass::Water && !IsBlended(run)) DrawSurface(run, MeshShading::Ripples);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Backwards through the sorted runs, so scenery comes before what moves, and far before near
    // within a pass. A model that is cut open gets its ghost here, on top of its ordinary surface.
    for (const MeshRun& run : std::views::reverse(runs)) {
        if (IsBlended(run)) DrawSurface(run, MeshShading::Blended);
        if (run.instance->IsRevealing()) DrawSurface(run, MeshShading::Blended, true);
    }
}

void ViewRenderer::DrawSurface(const MeshRun& run, MeshShading shading, bool asGhost) {
    Shader& shader = _meshes.Prepare(shading, run);
    if (run.instance->IsRevealing()) {
        // Set both ways, because a uniform keeps its value from the draw before.
        shader.Set("ghost", asGhost ? 1.0F : 0.0F);
        shader.Set("seamWidth", run.instance->mesh->bounds.Size().y * SeamShare);
    }
    _meshes.Draw(run);
}

}  // namespace platform
