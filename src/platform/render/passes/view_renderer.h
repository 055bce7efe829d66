#pragma once

#include "platform/render/passes/effect_painter.h"
#include "platform/render/passes/view_target.h"

namespace platform {

/// Draws one camera's picture: shadows, solids from front to back, water, sky, then what is blended from back to front.
class ViewRenderer {
public:
    explicit ViewRenderer(DrawStats& stats);

    /// Leaves the target's samples bound and set up for more blended, depth-tested drawing.
    void Draw(const View& view, DrawList& list, ViewTarget& target);
    const Texture& EffectAtlas() { return _effects.Atlas(); }

private:
    void ApplyAir(Shader& shader, const View& view, const DrawList& list) const;
    void DrawSolids(std::span<const MeshRun> runs, const View& view, const DrawList& list);
    void DrawSky(const View& view, const DrawList& list);
    void DrawBlended(std::span<const MeshRun> runs, const DrawList& list);
    void DrawSurface(const MeshRun& run, const DrawList& list, bool asGhost);

    DrawStats& _stats;
    MeshPainter _meshes;
    EffectPainter _effects;
    Texture _noise;
    Texture _noShadow;
    std::unique_ptr<Shader> _sky;
    VertexArray _screen;
};

}  // namespace platform
