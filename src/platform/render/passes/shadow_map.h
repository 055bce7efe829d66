#pragma once

#include <span>
#include <string>

#include "platform/render/passes/mesh_painter.h"

namespace platform {

/// How far the sun gets, over a box of light space: the world turned so that the light travels along +Z. It takes up
/// a rectangle of a depth texture, which it may share with others.
class ShadowMap {
public:
    /// In texels.
    ShadowMap(glm::ivec2 sheetSize, glm::ivec2 corner, glm::ivec2 size)
        : _sheetSize(sheetSize), _corner(corner), _size(size) {}

    /// Covers `region` with texels of at least `leastTexel` metres, on a grid that stands still as the region moves.
    void Cover(const MeshBounds& region, float leastTexel);
    /// Draws the whole map, or one of so many upright strips of it. The sheet must be bound and clear.
    void Draw(MeshPainter& painter, std::span<const MeshInstance* const> casters, const Mat4& toLight, int strip = 0,
              int stripCount = 1) const;
    /// From now on it shades nothing.
    void Clear() { _scale = _shift = Vec3(0); }

    /// Sets the uniforms `<name>Scale` and `<name>Shift`, which lead from light space to the sheet.
    void Apply(Shader& shader, const std::string& name) const;

private:
    glm::ivec2 _sheetSize, _corner, _size;
    MeshBounds _box;
    float _coarsestTexel = 0;
    Vec3 _scale{0}, _shift{0};
};

}  // namespace platform
