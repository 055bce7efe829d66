#pragma once

#include <memory>

#include "platform/render/gpu/shader.h"
#include "platform/render/gpu/texture.h"
#include "platform/render/passes/draw_list.h"
#include "platform/render/view.h"

namespace platform {

/// Draws all of a view's particles, ribbons and sprites in one call, from back to front.
class EffectPainter {
public:
    explicit EffectPainter(DrawStats& stats);

    void Draw(const View& view, DrawList& list);
    const Texture& Atlas();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    void AddQuad(const View& view, const EffectQuad& quad);

    DrawStats& _stats;
    std::unique_ptr<Texture> _atlas;
    /// For each picture of the atlas, the corners of an outline that holds all its ink, from 0 to 1 across the quad.
    std::vector<std::vector<Vec2>> _outlines;
    std::unique_ptr<Shader> _shader;
    VertexArray _array;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// Drops the quads that are out of sight, and thins out large ones until together they cover the screen no more than
/// a few times: smoke seen through a scope would otherwise take a whole frame to fill. Sorts the rest, farthest first.
void ChooseQuads(const View& view, std::vector<EffectQuad>& quads);

/// The corners of an octagon, from 0 to 1 across a quad and anticlockwise, outside which that picture of the atlas
/// (`PaintEffectAtlas`) is clear even when filtered; its four corners where nothing would be gained.
std::vector<Vec2> InkOutline(std::span<const std::uint8_t> pixels, EffectLook look);

}  // namespace platform
