/*
 * Wraps a framebuffer whose attachments are textures, or multisampled renderbuffers where shaders
 * do not read samples. Binding and copying first keep a fence, since a change of target ends the
 * driver's batch. The public copies differ just in the rectangles and buffers they hand to one
 * private Copy, and framebuffer 0 stands for the window.
 */
#include "platform/render/gpu/render_target.h"

#include <GLES3/gl3.h>

#include "platform/render/gpu/driver_traits.h"
#include "platform/render/gpu/kept_fences.h"

namespace platform {
namespace {

constexpr GLsizei Samples = 4;

void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

// At least one texture must be given. The size is read before the pointers are moved from, which
// holds because _size is declared ahead of them.
RenderTarget::RenderTarget(std::shared_ptr<Texture> colors, std::shared_ptr<Texture> depths)
    : _size((colors ? colors : depths)->Size()), _colors(std::move(colors)), _depths(std::move(depths)) {
    Create();
}

RenderTarget::RenderTarget(glm::ivec2 size) : _size(size) {
    if (ReadsSamplesInShaders()) {
        _colors = std::make_shared<Texture>(size, TextureFormat::Rgba, Samples);
        _depths = std::make_shared<Texture>(size, TextureFormat::Depth, Samples);
    }
    Create();
    // Without textures, the renderbuffers go to the framebuffer that Create has left bound.
    if (_colors) return;
    glGenRenderbuffers(2, _buffers);
    AttachBuffer(_buffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachBuffer(_buffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size);
}

void RenderTarget::Create() {
    glGenFramebuffers(1, &_id);
    KeptFences::Keep();
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    if (_colors) _colors->Attach(GL_COLOR_ATTACHMENT0);
    if (_depths) _depths->Attach(GL_DEPTH_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_id);
    // Names that are still 0, as when textures are used, are ignored by OpenGL.
    glDeleteRenderbuffers(2, _buffers);
}

void RenderTarget::Bind() const {
    Bind(_size);
}

void RenderTarget::Bind(glm::ivec2 size) const {
    KeptFences::Keep();
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    Copy(_size, other._id, {0, 0}, other._size, GL_COLOR_BUFFER_BIT | (other._depths ? GL_DEPTH_BUFFER_BIT : 0));
}

void RenderTarget::CopyCornerTo(const RenderTarget& other) const {
    // The same rectangle on both sides, so nothing is stretched: from 800 by 600 to 640 by 700, it
    // copies 640 by 600.
    Copy(glm::min(_size, other._size), other._id, {0, 0}, glm::min(_size, other._size),
         GL_COLOR_BUFFER_BIT | (other._depths ? GL_DEPTH_BUFFER_BIT : 0));
}

void RenderTarget::CopyToWindow(glm::ivec2 corner, glm::ivec2 size) const {
    Copy(_size, 0, corner, size, GL_COLOR_BUFFER_BIT);
}

void RenderTarget::BindWindow(glm::ivec2 corner, glm::ivec2 size) {
    KeptFences::Keep();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, size.x, size.y);
}

// Leaves the destination bound for drawing and the viewport as it was, so a caller that draws next
// may have to bind again.
void RenderTarget::Copy(glm::ivec2 from, unsigned destination, glm::ivec2 corner, glm::ivec2 size,
                        unsigned buffers) const {
    KeptFences::Keep();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // A software rasteriser draws a copy in batches of its own, one for each kind of buffer, which end inside it:
    // each is held as it ends, as the batches drawn here are.
    for (const unsigned kind : {GL_COLOR_BUFFER_BIT, GL_DEPTH_BUFFER_BIT}) {
        if ((buffers & kind) == 0) continue;
        // OpenGL ES copies depth with GL_NEAREST alone, so a copy with depth needs equal sizes on
        // both sides, as does one from a multisampled target.
        glBlitFramebuffer(0, 0, from.x, from.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y, kind,
                          size == from ? GL_NEAREST : GL_LINEAR);
        KeptFences::Keep();
    }
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    // Rows of four-byte pixels already meet OpenGL's default packing alignment of 4, so they
    // arrive without padding. A multisampled target cannot be read this way and has to be copied
    // to a plain one first.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_size.x) * _size.y * 4);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace platform
