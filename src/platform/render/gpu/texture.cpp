/*
 * Creates textures with fixed storage, either plain with filtering and clamping, or multisampled.
 * Calls that change a texture bind it first, which leaves unit 0 active with this texture on it.
 */
#include "platform/render/gpu/texture.h"

#include <GLES3/gl31.h>

namespace platform {
namespace {

GLenum Storage(TextureFormat format) {
    switch (format) {
        case TextureFormat::Gray: return GL_R8;
        case TextureFormat::Depth: return GL_DEPTH_COMPONENT32F;
        case TextureFormat::Shadow: return GL_DEPTH_COMPONENT16;
        default: return GL_RGBA8;
    }
}

void SetWrap(GLint mode) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

Texture::Texture(glm::ivec2 size, TextureFormat format, const void* pixels)
    : _kind(GL_TEXTURE_2D), _size(size), _format(format) {
    glGenTextures(1, &_id);
    Bind();
    // The storage is immutable, so another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, Storage(format), size.x, size.y);
    // OpenGL ES cannot filter 32-bit float depth; with GL_LINEAR the texture would be incomplete.
    const GLint filter = format == TextureFormat::Depth ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    SetWrap(GL_CLAMP_TO_EDGE);
    if (format == TextureFormat::Shadow) {
        // Makes a lookup return the result of a comparison with the stored depth, as
        // sampler2DShadow requires.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    if (pixels) Upload({0, 0}, size, pixels);
}

Texture::Texture(glm::ivec2 size, TextureFormat format, int samples)
    : _kind(GL_TEXTURE_2D_MULTISAMPLE), _size(size), _format(format) {
    glGenTextures(1, &_id);
    Bind();
    // No filter or wrap is set, since multisampled textures accept neither.
    glTexStorage2DMultisample(_kind, samples, Storage(format), size.x, size.y, GL_TRUE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    Bind();
    // By default rows are taken as padded to 4 bytes: a gray row of 5 pixels would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y,
                    _format == TextureFormat::Gray ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetRepeating() {
    Bind();
    SetWrap(GL_REPEAT);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(_kind, _id);
}

// Acts on whichever framebuffer is bound, so the target must be bound beforehand.
void Texture::Attach(unsigned attachment) const {
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, _kind, _id, 0);
}

}  // namespace platform
