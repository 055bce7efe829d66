#pragma once

#include <glm/glm.hpp>

namespace platform {

enum class TextureFormat {
    Rgba,    ///< Four bytes a pixel.
    Gray,    ///< One byte a pixel, read as `.r`.
    Depth,   ///< A depth buffer, read with `texelFetch`.
    Shadow,  ///< A shadow map, read through a `sampler2DShadow`.
};

/// A two-dimensional texture, smoothly filtered and clamped at its edges. Row 0 of the pixels is v = 0.
class Texture {
public:
    /// Without `pixels` the content is undefined.
    Texture(glm::ivec2 size, TextureFormat format, const void* pixels = nullptr);
    /// Only to be drawn into, and read through a `sampler2DMS`. See `ReadsSamplesInShaders`.
    Texture(glm::ivec2 size, TextureFormat format, int samples);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a rectangle with tightly packed rows.
    void Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    void SetRepeating();
    void Bind(int unit = 0) const;

    glm::ivec2 Size() const { return _size; }
    /// Makes it that attachment of the bound target.
    void Attach(unsigned attachment) const;
    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
    unsigned _kind;
    glm::ivec2 _size;
    TextureFormat _format;
};

}  // namespace platform
