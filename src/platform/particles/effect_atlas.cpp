/*
 * Paints the sheet of effect pictures pixel by pixel on the processor. PaintEffectAtlas turns each
 * pixel into a cell number and a point within that cell, Paint picks the drawing for the cell, and
 * the resulting Ink is packed into bytes. The drawings keep no state, so a pixel depends on its
 * place alone. A look's number is its cell, and EffectQuad::Uv counts cells in the same way, so
 * the two must change together.
 */
#include "platform/particles/effect_atlas.h"

#include "platform/particles/visual_effect.h"
#include "platform/render/passes/noise.h"

// Each picture is a function of a point from -1 to 1; the numbers in them are its drawing.

namespace platform {
namespace {

// Both values may stray outside 0 to 1 while a picture is worked out; PaintEffectAtlas clamps
// them. A picture that gives only `alpha` comes out white.
struct Ink {
    float alpha = 0;
    float shade = 1;
};

/// 1 up to `inner`, easing to 0 at `outer`.
float Within(float value, float inner, float outer) {
    // `inner` must stay below `outer`, because smoothstep divides by their difference.
    return 1 - glm::smoothstep(inner, outer, value);
}

float Noise(Vec2 p, int cells, unsigned seed) {
    return TilingNoise(p * 0.5F + 0.5F, cells, 3, seed) - 0.5F;
}

Ink Smoke(Vec2 p) {
    const float billow = Noise(p, 3, 5);
    // Noise pushes the first edge in and out; the second brings everything to 0 at radius 1, so
    // the smoke never touches its cell's border.
    const float body = Within(Length(p) + billow * 0.55F, 0.25F, 0.9F) * Within(Length(p), 0.8F, 1);
    // The difference between two nearby noise samples acts as a slope: smoke is lighter where the
    // noise rises towards the upper right.
    return {body, 0.88F + 0.12F * p.y + (billow - Noise(p + Vec2(0.04F, 0.09F), 3, 5)) * -0.55F};
}

/// A heap of balls lit from above.
Ink Puff(Vec2 p) {
    constexpr std::array<std::array<float, 3>, 8> Balls{{{0, 0, 0.56F},
                                                         {-0.46F, 0.22F, 0.42F},
                                                         {0.06F, 0.5F, 0.42F},
                                                         {0.5F, 0.2F, 0.4F},
                                                         {0.42F, -0.34F, 0.38F},
                                                         {-0.06F, -0.52F, 0.36F},
                                                         {-0.5F, -0.3F, 0.35F},
                                                         {-0.3F, 0.55F, 0.26F}}};
    // Bending the point itself roughens the outlines of all the balls at once.
    p += Vec2(Noise(p, 4, 8), Noise(p, 4, 12)) * 0.1F;
    float alpha = 0, shade = 0, weights = 1e-6F;
    for (const auto& [x, y, radius] : Balls) {
        const Vec2 offset = (p - Vec2(x, y)) / radius;
        // With 1.15 in place of 1 the surface falls to 0 at about 1.07 radii, close to where the
        // ball's alpha ends.
        const float height = std::sqrt(std::max(1.15F - glm::dot(offset, offset), 0.0F));
        // The high power lets the ball that stands highest here decide the shade, while near a
        // seam two balls still blend.
        const float weight = std::pow(height * radius, 5.0F);
        alpha += Within(Length(offset), 0.72F, 1.08F) * (1 - alpha);
        shade += weight * (0.74F + 0.15F * offset.y - 0.05F * offset.x + 0.12F * height);
        weights += weight;
    }
    return {alpha, (weights > 2e-6F ? shade / weights : 0.74F) + 0.1F * p.y};
}

Ink Flame(Vec2 p) {
    const float rise = p.y * 0.5F + 0.5F;
    // Sway grows with height, so the foot of the flame stays in place.
    const float sway = Noise(p, 2, 3) * 0.7F * rise + 0.13F * std::sin(p.y * 5) * rise;
    // The flame closes at both ends, below 0.03 and above 0.98 of its height; the clamps keep
    // negative numbers out of the root and the power.
    const float width = 1.75F * std::sqrt(std::max(rise - 0.03F, 0.0F)) * std::pow(std::max(0.98F - rise, 0.0F), 0.85F);
    const float across = std::abs(p.x + sway) / std::max(width, 1e-3F);
    return {Within(across, 0.55F, 1), 0.8F + 0.2F * Within(across + rise * 0.6F, 0.3F, 1)};
}

Ink Flash(Vec2 p) {
    const float turn = std::atan2(p.y, p.x);
    // The cosine gives seven rays, and its absolute value agrees at both ends of atan2's range, so
    // no seam shows. The sine makes the rays unequal.
    const float ray = std::pow(std::abs(std::cos(turn * 3.5F)), 3.0F) * (0.78F + 0.22F * std::sin(turn * 3 + 1));
    return {std::max(Within(Length(p) / (0.34F + 0.64F * ray), 0.55F, 1), 0.45F * Within(Length(p), 0, 0.85F))};
}

/// How far outside a convex outline, given anticlockwise, the point lies.
float Outside(Vec2 p, std::initializer_list<Vec2> outline) {
    float distance = -1;
    Vec2 from = *(outline.end() - 1);
    for (const Vec2 to : outline) {
        // For an anticlockwise edge this normal points outwards, so the result is negative inside
        // and the largest edge distance wins. A clockwise outline would swap inside and outside.
        distance = std::max(distance, glm::dot(p - from, Normalized(Vec2(to.y - from.y, from.x - to.x))));
        from = to;
    }
    return distance;
}

Ink Flake(Vec2 p) {
    // Folds the whole circle into one twelfth, so a single half arm draws all six: 90 degrees
    // becomes 0, the middle of an arm, and 60 becomes 30, halfway between two.
    const float turn = std::abs(Repeat(std::atan2(p.y, p.x), Pi / 3) - Pi / 6);
    const Vec2 arm = Vec2(std::cos(turn), std::sin(turn)) * Length(p);
    // The twig leaves the arm at 0.48 at 45 degrees; 0.7 turns the offset into a distance, and the
    // last term ends the twig past 0.2.
    const float twig = std::abs(arm.y - (arm.x - 0.48F)) * 0.7F + std::max(arm.y - 0.2F, 0.0F);
    return {Within(std::min(arm.y, twig), 0.04F, 0.1F) * Within(Length(p), 0.85F, 0.95F)};
}

Ink Bolt(Vec2 p) {
    // A triangle wave of period 2: 1 at 0, -1 at 1 and 1 again at 2.
    const auto zigzag = [](float t) { return std::abs(Repeat(t, 2) - 1) * 2 - 1; };
    const float stem = 0.2F * zigzag(p.y * 2.3F + 0.4F) + 0.09F * zigzag(p.y * 6.1F);
    // Below the middle there is no fork, and 1 lies beyond the reach of both fades.
    const float fork = p.y > 0 ? std::abs(p.x - stem - p.y * 0.7F) + p.y * 0.04F : 1;
    const float off = std::min(std::abs(p.x - stem), fork);
    return {std::max(Within(off, 0.025F, 0.07F), 0.3F * Within(off, 0, 0.28F)) * Within(Length(p), 0.75F, 0.98F)};
}

Ink Paint(EffectLook look, Vec2 p) {
    const float r = Length(p);
    const auto solid = [](float outside) { return Within(outside, -0.05F, 0.03F); };
    switch (look) {
        case EffectLook::Soft: return {Within(r, 0, 1)};
        case EffectLook::Spark: return {std::max(Within(r, 0.3F, 0.6F), 0.5F * Within(r, 0.2F, 1))};
        case EffectLook::Smoke: return Smoke(p);
        case EffectLook::Puff: return Puff(p);
        case EffectLook::Flame: return Flame(p);
        case EffectLook::Flash: return Flash(p);
        case EffectLook::Ring:
            return {glm::smoothstep(0.5F, 0.92F, r) * glm::smoothstep(0.5F, 0.92F, r) * Within(r, 0.9F, 0.99F)};
        case EffectLook::Debris:
            return {
                solid(Outside(p, {{-0.85F, -0.3F}, {-0.1F, -0.85F}, {0.8F, -0.45F}, {0.65F, 0.55F}, {-0.4F, 0.8F}})),
                p.y > 0.3F * p.x ? 1 : (p.x > 0.1F ? 0.6F : 0.78F)};
        case EffectLook::Shard:
            return {solid(Outside(p, {{0, -0.92F}, {0.3F, -0.2F}, {0.06F, 0.95F}, {-0.28F, -0.35F}})),
                    p.x < 0 ? 1 : 0.74F};
        case EffectLook::Star:
            // The sum of roots gives four hollow-sided points: it reaches 1 at the end of an axis,
            // but already at (0.25, 0.25) on the diagonal.
            return {std::max(Within(std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)), 0.7F, 1),
                             0.4F * Within(r, 0, 0.6F))};
        case EffectLook::Bolt: return Bolt(p);
        case EffectLook::Flake: return Flake(p);
        case EffectLook::Square: return {solid(std::max(std::abs(p.x), std::abs(p.y)) - 0.9F)};
        case EffectLook::Beam:
            return {std::max(Within(std::abs(p.x), 0.25F, 0.55F), 0.55F * Within(std::abs(p.x), 0.1F, 1))};
        case EffectLook::Pointer: {
            const float outside = Outside(p, {{0, -0.9F}, {0.9F, 0.7F}, {-0.9F, 0.7F}});
            // The inner outline lies 0.11 further in, which leaves a dark rim around two lit
            // halves.
            return {solid(outside), Mix(0.15F, p.x < 0 ? 1 : 0.85F, solid(outside + 0.11F))};
        }
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> PaintEffectAtlas() {
    constexpr int Cell = EffectAtlasSize / EffectAtlasColumns;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(EffectAtlasSize * EffectAtlasSize * 4);
    for (int y = 0; y < EffectAtlasSize; ++y) {
        for (int x = 0; x < EffectAtlasSize; ++x) {
            const auto look = static_cast<EffectLook>(y / Cell * EffectAtlasColumns + x / Cell);
            // Pixels 0 and 127 of a 128-pixel cell land exactly on -1 and 1.
            const Ink ink = Paint(look, Vec2(x % Cell, y % Cell) * (2.0F / (Cell - 1)) - 1.0F);
            const float alpha = Clamp01(ink.alpha) * 255;
            // Grey is scaled by alpha, and the clamp keeps it from exceeding alpha: shade 0.5 at
            // alpha 0.5 is stored as 63 beside 127.
            pixels.insert(pixels.end(), 3, static_cast<std::uint8_t>(Clamp01(ink.shade) * alpha));
            pixels.push_back(static_cast<std::uint8_t>(alpha));
        }
    }
    return pixels;
}

}  // namespace platform
