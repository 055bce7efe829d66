#include "platform/render/passes/effect_painter.h"

#include "platform/particles/effect_atlas.h"

namespace platform {
namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = corner;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1);
})";

constexpr const char* FragmentSource = R"(
in vec2 uv;
flat in vec4 tint;
uniform sampler2D atlas;
out vec4 pixel;
void main() { pixel = texture(atlas, uv) * tint; })";

constexpr float MostScreensCovered = 3;
/// Quads that cover less of the screen than this are never thinned out.
constexpr float SmallShare = 0.004F;
constexpr float MostDensity = 4;
constexpr float FaintestAlpha = 0.006F;
/// Quads that cover more of the screen than this are drawn only within the outline of their picture's ink. A software
/// rasteriser blends every pixel of a quad, however clear.
constexpr float OutlinedShare = 0.0015F;
constexpr int OutlineSides = 8;
/// How far beyond the ink, in texels, filtering may still pick some up.
constexpr float InkBleed = 1.5F;

Vec3 Center(const EffectQuad& quad) {
    return (quad.corners[0] + quad.corners[2]) * 0.5F;
}

/// Roughly how much of the screen it covers; what hangs over the edges costs nothing.
float ScreenShare(const View& view, const EffectQuad& quad) {
    const Vec3 offset = Center(quad) - view.position;
    const Vec2 toScreen = view.PixelsPerMetre(Dot(offset, view.forward)) / Vec2(view.size);
    const Vec2 middle = Vec2(Dot(offset, view.right), Dot(offset, view.up)) * toScreen;
    const Vec2 sides(Distance(quad.corners[0], quad.corners[1]), Distance(quad.corners[0], quad.corners[3]));
    const Vec2 half = sides * toScreen / 2.0F;
    const Vec2 share = glm::clamp(middle + half, -0.5F, 0.5F) - glm::clamp(middle - half, -0.5F, 0.5F);
    return share.x * share.y;
}

/// Keeps the lowest ranks until the allowance is spent, fading out the last of them.
void ThinOut(const View& view, std::vector<EffectQuad>& quads, float covered) {
    const float density = std::min(covered / MostScreensCovered, MostDensity);
    std::ranges::stable_sort(quads, {}, &EffectQuad::rank);
    float left = MostScreensCovered;
    for (EffectQuad& quad : quads) {
        const float share = ScreenShare(view, quad);
        if (share < SmallShare) continue;
        // Those that stay grow denser, so that the cloud as a whole hides about as much.
        quad.color.a = (1 - std::pow(1 - Clamp01(quad.color.a), density)) * Clamp01(left / share);
        left -= share;
    }
    std::erase_if(quads, [](const EffectQuad& quad) { return quad.color.a < FaintestAlpha; });
}

/// Fog fades an effect rather than tinting it, which comes to the same over a fogged background.
void Shade(EffectQuad& quad, const View& view, const Atmosphere& air) {
    if (quad.isLit) {
        const Vec3 sky = air.skyLight.ToVec4();
        const Vec3 light = glm::min(glm::sqrt(sky * sky + air.SunLight() * 0.62F), 1.05F);
        quad.color = quad.color * Color{light.r, light.g, light.b};
    }
    const float fog = InverseLerp(air.fogStart, air.fogEnd, Distance(Center(quad), view.position));
    quad.color.a *= 1 - fog;
}

/// Keeps the part of a convex polygon where `Dot(point, normal) <= most`.
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, Vec2 normal, float most) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = glm::dot(from, normal) - most, b = glm::dot(to, normal) - most;
        if (a <= 0) kept.push_back(from);
        if ((a < 0) != (b < 0) && a != b && b != 0 && a != 0) kept.push_back(Mix(from, to, a / (a - b)));
    }
    return kept;
}

}  // namespace

std::vector<Vec2> InkOutline(std::span<const std::uint8_t> pixels, EffectLook look) {
    constexpr int Cell = EffectAtlasSize / EffectAtlasColumns;
    constexpr float Half = (Cell - 1) / 2.0F;
    const int cell = static_cast<int>(look);
    const glm::ivec2 corner = glm::ivec2(cell % EffectAtlasColumns, cell / EffectAtlasColumns) * Cell;
    std::array<Vec2, OutlineSides> normals;
    std::array<float, OutlineSides> reach;
    for (int side = 0; side < OutlineSides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / OutlineSides;
        normals[side] = Vec2(std::cos(angle), std::sin(angle));
        reach[side] = std::numeric_limits<float>::lowest();
    }
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            const std::size_t alpha =
                ((static_cast<std::size_t>(corner.y + y) * EffectAtlasSize) + corner.x + x) * 4 + 3;
            if (pixels[alpha] == 0) continue;
            const Vec2 point = Vec2(x, y) - Half;
            for (int side = 0; side < OutlineSides; ++side)
                reach[side] = std::max(reach[side], glm::dot(point, normals[side]));
        }
    }
    // The quad runs from the middle of the first texel to that of the last.
    std::vector<Vec2> outline{{-Half, -Half}, {Half, -Half}, {Half, Half}, {-Half, Half}};
    for (int side = 0; side < OutlineSides; ++side) outline = Clip(outline, normals[side], reach[side] + InkBleed);
    for (Vec2& point : outline) point = (point + Half) / (2 * Half);
    return outline;
}

namespace {

bool IsParallelogram(const EffectQuad& quad) {
    const float slack = 1e-4F * Distance(quad.corners[0], quad.corners[2]);
    return Distance(quad.corners[0] + quad.corners[2], quad.corners[1] + quad.corners[3]) <= slack;
}

}  // namespace

void ChooseQuads(const View& view, std::vector<EffectQuad>& quads) {
    std::erase_if(quads, [&](const EffectQuad& quad) {
        return quad.color.a < FaintestAlpha || !view.Sees(Center(quad), Distance(quad.corners[0], quad.corners[2]) / 2);
    });
    float covered = 0;
    for (const EffectQuad& quad : quads) covered += ScreenShare(view, quad);
    if (covered > MostScreensCovered) ThinOut(view, quads, covered);
    std::ranges::stable_sort(quads, std::greater(),
                             [&](const EffectQuad& quad) { return Dot(Center(quad), view.forward); });
}

EffectPainter::EffectPainter(DrawStats& stats)
    : _stats(stats),
      _array(sizeof(Vertex), {{3, AttributeType::Float, offsetof(Vertex, position)},
                              {2, AttributeType::Float, offsetof(Vertex, uv)},
                              {4, AttributeType::Float, offsetof(Vertex, color)}}) {}

const Texture& EffectPainter::Atlas() {
    if (!_atlas) {
        const std::vector<std::uint8_t> pixels = PaintEffectAtlas();
        _atlas = std::make_unique<Texture>(glm::ivec2(EffectAtlasSize), TextureFormat::Rgba, pixels.data());
        constexpr int Looks = static_cast<int>(EffectLook::Pointer) + 1;
        for (int look = 0; look < Looks; ++look) _outlines.push_back(InkOutline(pixels, static_cast<EffectLook>(look)));
    }
    return *_atlas;
}

void EffectPainter::AddQuad(const View& view, const EffectQuad& quad) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const Vec4 color = quad.Premultiplied();
    const std::vector<Vec2>& outline = _outlines[static_cast<std::size_t>(quad.look)];
    if (outline.size() <= 4 || ScreenShare(view, quad) < OutlinedShare || !IsParallelogram(quad)) {
        for (int i = 0; i < 4; ++i) _vertices.push_back({quad.corners[i], quad.Uv(i), color});
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
        return;
    }
    const Vec3 across = quad.corners[1] - quad.corners[0], along = quad.corners[3] - quad.corners[0];
    const Vec2 uvAcross = quad.Uv(1) - quad.Uv(0), uvAlong = quad.Uv(3) - quad.Uv(0);
    for (const Vec2 point : outline) {
        _vertices.push_back({quad.corners[0] + across * point.x + along * point.y,
                             quad.Uv(0) + uvAcross * point.x + uvAlong * point.y, color});
    }
    for (std::uint32_t i = 2; i < outline.size(); ++i) {
        for (const std::uint32_t corner : {0U, i - 1, i}) _indices.push_back(first + corner);
    }
}

void EffectPainter::Draw(const View& view, DrawList& list) {
    ChooseQuads(view, list.quads);
    if (!_shader && !list.background) {
        // An invisible quad has the driver compile all this now, and not at the first shot of a fight.
        const Vec3 ahead = view.position + view.forward;
        list.quads.push_back({.corners = {ahead, ahead + view.right, ahead + view.up, ahead}, .color = {0, 0, 0, 0}});
    }
    if (list.quads.empty()) return;

    _vertices.clear();
    _indices.clear();
    Atlas().Bind();
    for (EffectQuad& quad : list.quads) {
        Shade(quad, view, list.atmosphere);
        AddQuad(view, quad);
    }
    if (!_shader) _shader = std::make_unique<Shader>(VertexSource, FragmentSource);
    _shader->Use();
    _shader->Set("viewProjection", view.viewProjection);
    _array.Upload(std::as_bytes(std::span(_vertices)), _indices);
    _array.Draw(0, _indices.size(), _stats);
}

}  // namespace platform
