#pragma once

#include "platform/render/gpu/render_target.h"
#include "platform/render/passes/shadows.h"

namespace platform {

/// What a camera's picture keeps from one frame to the next.
class ViewTarget {
public:
    explicit ViewTarget(glm::ivec2 size)
        : samples(size), picture(std::make_shared<Texture>(size, TextureFormat::Rgba)) {}

    /// Makes `target` anew unless it has that size.
    static ViewTarget& Sized(std::unique_ptr<ViewTarget>& target, glm::ivec2 size) {
        size = glm::max(size, 1);
        if (!target || target->picture.Size() != size) target = std::make_unique<ViewTarget>(size);
        return *target;
    }

    void Resolve() const { samples.CopyTo(picture); }

    RenderTarget samples;
    RenderTarget picture;
    Shadows shadows;
};

}  // namespace platform
