#pragma once

#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int EffectAtlasSize = 512;
inline constexpr int EffectAtlasColumns = 4;

/// A cell for each `EffectLook`, row by row from the bottom: grey, premultiplied, four bytes a pixel.
std::vector<std::uint8_t> PaintEffectAtlas();

}  // namespace platform
