#include "platform/render/passes/view_renderer.h"

#include <GLES3/gl3.h>

#include <ranges>

#include "platform/render/passes/noise.h"

namespace platform {
namespace {

/// Details smaller than this many pixels are left out.
constexpr float DetailPixels = 2.4F;
constexpr int NoiseUnit = 1, FirstShadowUnit = 2;
constexpr float SeamShare = 0.025F;

Vec3 Rgb(Color color) {
    return color.ToVec4();
}

Vec3 Linear(Color color) {
    return Rgb(color) * Rgb(color);
}

void ApplyDaylight(Shader& shader, const View& view, const DrawList& list) {
    const Atmosphere& air = list.atmosphere;
    shader.Set("viewProjection", view.viewProjection);
    shader.Set("pixelAngle", 1 / view.focalLength);
    shader.Set("sunLight", air.SunLight());
    shader.Set("skyLight", Linear(air.skyLight));
    shader.Set("groundLight", Linear(air.groundLight));
    shader.Set("shadowStrength", air.shadowStrength);
    shader.Set("flash", Vec4(list.flash.position, 1 / std::max(list.flash.range * list.flash.range, 1e-4F)));
    shader.Set("flashColor", list.flash.color);
}

std::vector<MeshRun> VisibleRuns(const View& view, const DrawList& list) {
    const ChunkJudge judge = [&](const MeshBounds& bounds) -> std::optional<ChunkChoice> {
        if (!view.Sees(bounds)) return {};
        const float distance = DistanceTo(bounds, view.position);
        return ChunkChoice{DetailPixels / view.PixelsPerMetre(distance), distance};
    };
    std::vector<MeshRun> runs;
    for (const MeshInstance& instance : list.meshes) SelectRuns(instance, judge, runs);
    std::ranges::stable_sort(runs, {}, [](const MeshRun& run) {
        return std::tuple(run.pass == MeshPass::Water, run.isGround, run.distance);
    });
    return runs;
}

bool IsBlended(const MeshRun& run) {
    return run.pass == MeshPass::Translucent || run.instance->IsFaded();
}

}  // namespace

ViewRenderer::ViewRenderer(DrawStats& stats)
    : _stats(stats),
      _meshes(stats),
      _effects(stats),
      _noise(glm::ivec2(NoiseTextureSize), TextureFormat::Rgba, MakeNoisePixels().data()),
      _noShadow(glm::ivec2(2), TextureFormat::Depth),
      _screen(sizeof(Vec2), {{2, AttributeType::Float, 0}}) {
    _noise.SetRepeating();
    const std::array<Vec2, 4> corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    _screen.Upload(std::as_bytes(std::span(corners)), std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

void ViewRenderer::Draw(const View& view, DrawList& list, ViewTarget& target) {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    target.shadows.Update(_meshes, view, list);

    target.samples.Bind();
    const Color ground = list.background.value_or(list.atmosphere.horizon);
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _meshes.BeginPass([&](Shader& shader) {
        ApplyAir(shader, view, list);
        ApplyDaylight(shader, view, list);
        target.shadows.Apply(shader, FirstShadowUnit, _noShadow);
    });
    const std::vector<MeshRun> runs = VisibleRuns(view, list);
    DrawSolids(runs, view, list);

    glDepthMask(GL_FALSE);
    if (!list.background) DrawSky(view, list);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBlended(runs, list);
    glDisable(GL_CULL_FACE);
    _effects.Draw(view, list);
}

void ViewRenderer::ApplyAir(Shader& shader, const View& view, const DrawList& list) const {
    const Atmosphere& air = list.atmosphere;
    _noise.Bind(NoiseUnit);
    shader.Set("noise", NoiseUnit);
    shader.Set("eye", view.position);
    shader.Set("toSun", air.ToSun());
    shader.Set("zenith", Rgb(air.zenith));
    shader.Set("horizon", Rgb(air.horizon));
    shader.Set("sunGlow", Rgb(air.sunGlow));
    shader.Set("fog", Vec2(air.fogStart, 1 / (air.fogEnd - air.fogStart)));
    shader.Set("pixelToScreen", 2.0F / Vec2(view.size));
    shader.Set("vignette", list.vignette);
    shader.Set("time", list.time);
}

void ViewRenderer::DrawSolids(std::span<const MeshRun> runs, const View& view, const DrawList& list) {
    for (const MeshRun& run : runs) {
        const MeshInstance& instance = *run.instance;
        if (IsBlended(run)) continue;
        // A model that is cut open shows its inside.
        if (instance.IsRevealing()) glDisable(GL_CULL_FACE);
        if (instance.fillRate > 0) DrawSurface(run, list, false);
        glEnable(GL_CULL_FACE);
        if (instance.outlineWidth <= 0) continue;
        Shader& shader = _meshes.Prepare(MeshShader::Outline, run);
        shader.Set("tint", instance.outlineColor.WithAlpha(1).ToVec4());
        shader.Set("outlineWidth", 2 * instance.outlineWidth * view.size.y / Vec2(view.size));
        glDisable(GL_CULL_FACE);
        _meshes.Draw(run);
        glEnable(GL_CULL_FACE);
    }
}

void ViewRenderer::DrawSky(const View& view, const DrawList& list) {
    if (!_sky) _sky = std::make_unique<Shader>(SkyVertexSource(), SkyFragmentSource());
    _sky->Use();
    ApplyAir(*_sky, view, list);
    const Vec2 half = Vec2(view.size) / (2 * view.focalLength);
    _sky->Set("right", view.right * half.x);
    _sky->Set("up", view.up * half.y);
    _sky->Set("forward", view.forward);
    _sky->Set("clouds", list.atmosphere.clouds);
    _sky->Set("cloudColor", Rgb(list.atmosphere.cloudColor));
    _sky->Set("cloudShade", Rgb(list.atmosphere.cloudShade));
    glFrontFace(GL_CW);
    _screen.Draw(0, 6, _stats);
}

void ViewRenderer::DrawBlended(std::span<const MeshRun> runs, const DrawList& list) {
    for (const MeshRun& run : std::views::reverse(runs)) {
        if (IsBlended(run)) DrawSurface(run, list, false);
        if (run.instance->IsRevealing()) DrawSurface(run, list, true);
    }
}

void ViewRenderer::DrawSurface(const MeshRun& run, const DrawList& list, bool asGhost) {
    const MeshInstance& instance = *run.instance;
    const MeshShader plain = run.pass == MeshPass::Water ? MeshShader::Water : MeshShader::Lit;
    Shader& shader = _meshes.Prepare(instance.IsRevealing() ? MeshShader::Reveal : plain, run);
    shader.Set("grain", instance.isScenery ? list.atmosphere.grain : 0);
    shader.Set("sheen", instance.isScenery ? 0.0F : 1.0F);
    if (instance.IsRevealing()) {
        shader.Set("ghost", asGhost ? 1.0F : 0.0F);
        shader.Set("seamWidth", instance.mesh->bounds.Size().y * SeamShare);
    }
    _meshes.Draw(run);
}

}  // namespace platform
