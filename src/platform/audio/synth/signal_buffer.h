#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::synth {

constexpr int SampleRate = 44100;

inline size_t ToFrames(float seconds) {
    return static_cast<size_t>(static_cast<double>(seconds) * SampleRate);
}

/// Two channels of samples, nominally within -1 to 1.
struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    size_t Frames() const { return left.size(); }
    void Resize(size_t frames);
    /// Adds `other` from frame `start` on, growing as needed. `pan` runs from -1 (left) to 1 (right).
    void Mix(const Stereo& other, size_t start, float gain, float pan);
    /// Scales so that the loudest sample has that level. Silence stays silent.
    void Normalise(float peak = 1);
    /// Adds whatever lies beyond `frames` to the beginning, so that the rest loops without a seam.
    void WrapAround(size_t frames);
};

/// The synthesiser's own random numbers: the same recipe and seed always give the same samples.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed * 2654435761u + 0x9E3779B9u) {}

    uint32_t NextSeed() {
        uint32_t bits = _state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x21F0AAADu;
        bits = (bits ^ bits >> 15) * 0x735A2D97u;
        return bits ^ bits >> 15;
    }
    /// From -1 to 1.
    float Next() { return static_cast<float>(static_cast<int32_t>(NextSeed())) / 2147483648.0F; }

private:
    uint32_t _state;
};

}  // namespace platform::synth
