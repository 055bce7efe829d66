/*
 * Draws numbers and points from one 64-bit state that each call of Next moves on, so the order of
 * calls matters as much as the seed. The game's shared generator sits in a module and starts
 * afresh with each ModuleSet.
 */
#include "platform/core/random.h"

#include "platform/core/module.h"

namespace platform {
namespace {

struct GameRandomSource final : Module {
    Random random;
};

}  // namespace

void Random::Seed(std::uint64_t seed) {
    _state = seed;
}

// SplitMix64. The standard distributions are not used because their draws differ between libraries.
std::uint32_t Random::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    // An empty range leaves the state untouched.
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The upper half of the product scales the draw without a division: for 0 to 6, a draw of 2^31
    // gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * count) >> 32));
}

float Random::Range(float min, float max) {
    return Mix(min, max, Value());
}

float Random::Value() {
    constexpr float Largest = (1U << 24) - 1;
    // A float holds 24 bits exactly, so both 0 and 1 can come up.
    return static_cast<float>(Next() >> 8) / Largest;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float y = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Random& GameRandom() {
    return Use<GameRandomSource>().random;
}

}  // namespace platform
