/*
 * Holds a picture's authored size and lets its drawing buffers go on request, while the picture
 * itself stays.
 */
#include "platform/render/render_texture.h"

#include "platform/render/passes/view_target.h"

namespace platform {

RenderTexture::RenderTexture(Vec2 size) : _size(size) {}

// Defined here because the header only declares ViewTarget, which unique_ptr must see whole to
// delete.
RenderTexture::~RenderTexture() = default;

void RenderTexture::Rest() {
    _target.reset();
}

void Read(const Node& node, std::shared_ptr<RenderTexture>& texture) {
    const Vec2 size = node.As<Vec2>();
    if (size.x <= 0 || size.y <= 0) node.Fail("expected a width and a height above 0");
    texture = std::make_shared<RenderTexture>(size);
}

}  // namespace platform
