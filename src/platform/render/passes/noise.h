#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

inline constexpr int NoiseTextureSize = 256;

/// Smooth noise about 0.5 that repeats with a period of 1. The first of its `octaves` has `cells` bumps a side.
float TilingNoise(glm::vec2 point, int cells, int octaves, unsigned seed);

/// Four bytes a pixel: broad shapes in red and alpha, finer ones in green, specks in blue.
std::vector<std::uint8_t> MakeNoisePixels();

}  // namespace platform
