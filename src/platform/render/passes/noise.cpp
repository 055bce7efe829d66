/*
 * Makes smooth gradient noise that repeats without a seam, and fills a square picture of four
 * channels with it. TilingNoise sums octaves, each of which blends the slopes of the four lattice
 * points around a place.
 */
#include "platform/render/passes/noise.h"

namespace platform {
namespace {

/// The slope at a lattice point, applied to the way from there.
float Corner(int x, int y, glm::vec2 offset, unsigned seed) {
    unsigned bits =
        static_cast<unsigned>(x) * 0x27D4EB2Du ^ static_cast<unsigned>(y) * 0x165667B1u ^ seed * 0x9E3779B9u;
    bits = (bits ^ bits >> 15) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
    // The two top bytes of the mixed bits become the slope: 0 gives -1 and 255 gives 1.
    return glm::dot(glm::vec2(bits >> 24, bits >> 16 & 0xFFu) / 127.5f - 1.0f, offset);
}

float Octave(glm::vec2 point, int cells, unsigned seed) {
    const glm::vec2 place = glm::fract(point) * static_cast<float>(cells);
    const glm::ivec2 low(place);
    // The last cell leans on the first lattice point, which closes the seam: with 5 cells, a place
    // of 4.6 lies between points 4 and 0.
    const glm::ivec2 high = (low + 1) % cells;
    const glm::vec2 t = place - glm::vec2(low);
    const glm::vec2 ease = t * t * (3.0f - 2.0f * t);
    return glm::mix(
        glm::mix(Corner(low.x, low.y, t, seed), Corner(high.x, low.y, t - glm::vec2(1, 0), seed), ease.x),
        glm::mix(Corner(low.x, high.y, t - glm::vec2(0, 1), seed), Corner(high.x, high.y, t - 1.0f, seed), ease.x),
        ease.y);
}

}  // namespace

float TilingNoise(glm::vec2 point, int cells, int octaves, unsigned seed) {
    float sum = 0.5f;
    float weight = 0.72f;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.48f) {
        // The cells double with each octave and so stay a whole number, without which the sum
        // would not tile.
        sum += weight * Octave(point, cells << octave, seed + octave);
    }
    return glm::clamp(sum, 0.0f, 1.0f);
}

std::vector<std::uint8_t> MakeNoisePixels() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(NoiseTextureSize * NoiseTextureSize * 4);
    for (int y = 0; y < NoiseTextureSize; ++y) {
        for (int x = 0; x < NoiseTextureSize; ++x) {
            const glm::vec2 point = (glm::vec2(x, y) + 0.5f) / static_cast<float>(NoiseTextureSize);
            // The seeds lie ten apart, and each octave adds 1 to its own, so no two octaves of the
            // four channels share one.
            for (const float value : {TilingNoise(point, 5, 4, 10), TilingNoise(point, 24, 2, 20),
                                      TilingNoise(point, 100, 1, 30), TilingNoise(point, 9, 3, 40)}) {
                pixels.push_back(static_cast<std::uint8_t>(value * 255));
            }
        }
    }
    return pixels;
}

}  // namespace platform
