#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace platform::model {

/// The chance in a recipe. Every piece, copy and face forks its own dice, so a model is the same on every run and
/// takes no draws from the game's random source.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : _state(seed) {}

    Dice Fork(std::uint64_t salt) const { return Dice(Mix(_state ^ Mix(salt + Step))); }

    /// From 0 up to, but not including, 1.
    float Unit() { return static_cast<float>(Mix(_state += Step) >> 40) / (1 << 24); }
    float Signed() { return Unit() * 2 - 1; }
    glm::vec3 Signed3() { return glm::vec3{Signed(), Signed(), Signed()}; }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Mix(_state += Step) % list.size()];
    }

private:
    static constexpr std::uint64_t Step = 0x9e3779b97f4a7c15;

    static std::uint64_t Mix(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state;
};

}  // namespace platform::model
