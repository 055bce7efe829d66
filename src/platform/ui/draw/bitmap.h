#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

/// Pixels with premultiplied alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y)) {}

    /// Scaled to the width and cut at the height. Empty if it is no SVG.
    static Bitmap FromSvg(std::string_view svg, glm::ivec2 size);

    glm::u8vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const glm::u8vec4& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    bool IsOpaque() const;
    /// Without the clear rows and columns round the picture.
    Bitmap Trimmed() const;
    /// Each new pixel is the mean of the area it covers.
    Bitmap Resized(glm::ivec2 newSize) const;
    /// Anticlockwise, on a ground large enough for all of it.
    Bitmap Turned(float degrees) const;
    /// Larger by `width` on each side, where an edge of that colour follows the picture's shape.
    Bitmap Outlined(int width, glm::u8vec3 color) const;

    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;
};

}  // namespace platform
