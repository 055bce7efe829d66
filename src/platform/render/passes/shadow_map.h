#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/render/gpu/render_target.h"
#include "platform/render/passes/mesh_painter.h"

namespace platform {

/// How far the sun gets, over a box of light space: the world turned so that the light travels along +Z.
class ShadowMap {
public:
    explicit ShadowMap(glm::ivec2 size) : _size(size) {}

    /// Covers `region` with texels of at least `leastTexel` metres, on a grid that stands still as the region moves.
    void Draw(MeshPainter& painter, std::span<const MeshInstance* const> casters, const Mat4& toLight,
              const MeshBounds& region, float leastTexel);
    /// From now on it shades nothing.
    void Clear() { _scale = Vec3(0); }

    bool IsEmpty() const { return _scale.x == 0; }
    /// Sets the uniforms `<name>Shadow`, `<name>Scale` and `<name>Shift`.
    void Apply(Shader& shader, const std::string& name, int unit, const Texture& blank) const;

private:
    glm::ivec2 _size;
    std::unique_ptr<RenderTarget> _target;
    Vec3 _scale{0}, _shift{0};
    float _bias = 0;
};

}  // namespace platform
