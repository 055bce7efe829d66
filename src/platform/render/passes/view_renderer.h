#pragma once

#include "platform/render/passes/effect_painter.h"
#include "platform/render/passes/finishing_pass.h"
#include "platform/render/passes/sky_pass.h"

namespace platform {

/// Draws one camera's picture: shadow maps; solids and sky with multisampling; the finishing pass; then, from back to
/// front, all that is blended.
class ViewRenderer {
public:
    explicit ViewRenderer(DrawStats& stats);

    /// Leaves the target's picture bound and set up for more blended, depth-tested drawing.
    void Draw(const View& view, DrawList& list, ViewTarget& target);
    const Texture& EffectAtlas() { return _effects.Atlas(); }

private:
    void ApplyAir(Shader& shader, const View& view, const DrawList& list) const;
    void DrawSolids(std::span<const MeshRun> runs, const View& view, MeshShading shading);
    void DrawBlended(std::span<const MeshRun> runs);
    void DrawSurface(const MeshRun& run, MeshShading shading, bool asGhost = false);

    DrawStats& _stats;
    MeshPainter _meshes;
    EffectPainter _effects;
    SkyPass _sky;
    FinishingPass _finishing;
    Texture _noise;
    Texture _noShadow;
    ChunkOrder _chunkOrder;
};

}  // namespace platform
