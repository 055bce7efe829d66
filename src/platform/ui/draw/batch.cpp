/*
 * Gathers polygons into one list of vertices and one of indices, cut into runs that share a brush,
 * then uploads both lists at once and draws run after run. Construction touches no graphics
 * device: the vertex array and each shader are made by the first flush that needs them. A flush
 * empties the lists, while the shaders and the progress of the rehearsal last as long as the
 * batch.
 */
#include "platform/ui/draw/batch.h"

#include <GLES3/gl3.h>

#include "platform/render/gpu/shader.h"
#include "platform/render/gpu/texture.h"
#include "platform/render/gpu/vertex_array.h"

namespace platform {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() { gl_Position = position; uv = cornerUv; color = cornerColor; }
)";

constexpr std::string_view FragmentStart = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
)";

/// In the order of `Shading`.
constexpr std::string_view FragmentBodies[] = {
    "result = texture(picture, uv) * color;",
    "vec4 c = texture(picture, uv) * color; result = vec4(dot(c.rgb, vec3(.3, .59, .11)) * vec3(.8, .81, .76), c.a);",
    "result = texture(picture, uv).a * color;",
    "result = color;",
};

}  // namespace

Batch::Batch() = default;

Batch::~Batch() = default;

// Splits the polygon into a fan round its first corner, which is right only for a convex one. Four
// corners after 10 earlier vertices give the triangles 10, 11, 12 and 10, 12, 13.
void Batch::Add(const Brush& brush, std::span<const Vertex> polygon) {
    // Only the last run may grow: joining an earlier one with the same brush would change what
    // covers what.
    if (_runs.empty() || _runs.back().brush != brush) _runs.push_back({brush, _indices.size(), 0});
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    _runs.back().count = _indices.size() - _runs.back().first;
}

void Batch::RehearseNext(const Texture& sheet, const Texture& effects) {
    const Brush brushes[] = {{&sheet, Shading::Textured},
                             {&sheet, Shading::Textured, false},
                             {&sheet, Shading::Grey},
                             {&sheet, Shading::Silhouette},
                             {nullptr, Shading::Flat},
                             {nullptr, Shading::Flat, false},
                             {&effects}};
    if (_rehearsed == std::size(brushes)) return;
    // Too thin to cover the middle of a pixel; one that is wholly outside would never reach the rasteriser.
    constexpr float Edge = -0.9999F;
    // On a target 2000 pixels wide the legs are 0.0001 / 2 * 2000 = 0.1 pixel long, short of the
    // middle of the corner pixel at 0.5.
    const Vertex sliver[] = {{{-1, -1, 0, 1}}, {{Edge, -1, 0, 1}}, {{-1, Edge, 0, 1}}};
    Add(brushes[_rehearsed++], sliver);
}

void Batch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void Batch::Flush(DrawStats& stats) {
    if (_runs.empty()) return;
    if (!_array) {
        _array = std::make_unique<VertexArray>(
            sizeof(Vertex),
            std::initializer_list<VertexAttribute>{{4, AttributeType::Float, offsetof(Vertex, position)},
                                                   {2, AttributeType::Float, offsetof(Vertex, uv)},
                                                   {4, AttributeType::UnitByte, offsetof(Vertex, color)}});
    }
    _array->Upload(std::as_bytes(std::span(_vertices)), _indices);
    for (const Run& run : _runs) {
        // The value of the enum picks both the shader's slot and its body, so a new shading needs
        // a place in both arrays.
        const auto shading = static_cast<std::size_t>(run.brush.shading);
        if (!_shaders[shading]) {
            _shaders[shading] = std::make_unique<Shader>(
                VertexSource, fmt::format("{}void main() {{ {} }}", FragmentStart, FragmentBodies[shading]));
        }
        _shaders[shading]->Use();
        if (run.brush.texture) run.brush.texture->Bind();
        // Blending is taken to be on at entry, so it is switched back on after the run for the
        // next one.
        if (!run.brush.blended) glDisable(GL_BLEND);
        _array->Draw(run.first, run.count, stats);
        if (!run.brush.blended) glEnable(GL_BLEND);
    }
    Clear();
}

}  // namespace platform
