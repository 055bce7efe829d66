#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/gpu/texture.h"

namespace platform {

/// Something to draw into.
class RenderTarget {
public:
    /// Draws straight into textures; either may be null.
    RenderTarget(std::shared_ptr<Texture> colors, std::shared_ptr<Texture> depths);
    /// A multisampled colour and depth buffer, which is read by copying it to a target of the same size. It
    /// has textures only if `ReadsSamplesInShaders`.
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Also sets the viewport to the whole target.
    void Bind() const;
    /// Sets the viewport to that much of the target, from its lower left corner.
    void Bind(glm::ivec2 size) const;
    /// Stretches the picture over `other`; the depths go along if it takes them.
    void CopyTo(const RenderTarget& other) const;
    /// Copies as much of the picture as fills `other`, from the lower left corner and pixel for pixel.
    void CopyCornerTo(const RenderTarget& other) const;
    /// Stretches the picture over that part of the window, in pixels from the lower left.
    void CopyToWindow(glm::ivec2 corner, glm::ivec2 size) const;
    static void BindWindow(glm::ivec2 corner, glm::ivec2 size);
    /// Four bytes a pixel, bottom row first.
    std::vector<std::uint8_t> ReadPixels() const;

    glm::ivec2 Size() const { return _size; }
    const std::shared_ptr<Texture>& Colors() const { return _colors; }
    const std::shared_ptr<Texture>& Depths() const { return _depths; }

private:
    void Create();
    void Copy(glm::ivec2 from, unsigned destination, glm::ivec2 corner, glm::ivec2 size, unsigned buffers) const;

    glm::ivec2 _size;
    std::shared_ptr<Texture> _colors, _depths;
    unsigned _id = 0;
    unsigned _buffers[2] = {};
};

}  // namespace platform
