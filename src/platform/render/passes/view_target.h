#pragma once

#include "platform/render/gpu/render_target.h"
#include "platform/render/passes/shadows.h"

namespace platform {

/// What a camera's picture keeps from one frame to the next.
class ViewTarget {
public:
    explicit ViewTarget(glm::ivec2 size)
        : colors(std::make_shared<Texture>(size, TextureFormat::Rgba)),
          depths(std::make_shared<Texture>(size, TextureFormat::Depth)),
          samples(size),
          resolved(colors, depths),
          picture(std::make_shared<Texture>(size, TextureFormat::Rgba), nullptr),
          pictureWithDepth(picture.Colors(), depths) {}

    /// Makes `target` anew unless it has that size.
    static ViewTarget& Sized(std::unique_ptr<ViewTarget>& target, glm::ivec2 size) {
        size = glm::max(size, 1);
        if (!target || target->picture.Size() != size) target = std::make_unique<ViewTarget>(size);
        return *target;
    }

    std::shared_ptr<Texture> colors, depths;
    /// The solids are drawn into `samples` and copied to `resolved`; they are finished into `picture`, over which all
    /// that is blended is drawn through `pictureWithDepth`.
    RenderTarget samples, resolved, picture, pictureWithDepth;
    Shadows shadows;
};

}  // namespace platform
