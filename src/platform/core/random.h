#pragma once

#include <cstdint>

#include "platform/core/maths.h"

namespace platform {

/// A seedable generator that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    /// Excludes `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Includes `max`.
    float Range(float min, float max);
    /// 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint32_t Next();
    std::uint64_t _state = 0;
};

/// The source of every draw that can change the game. Drawing, particles and sound keep generators of their own.
Random& GameRandom();

}  // namespace platform
