#pragma once

#include <optional>

#include "platform/render/gpu/render_target.h"
#include "platform/render/passes/shadows.h"

namespace platform {

/// What a camera's picture keeps from one frame to the next.
class ViewTarget {
public:
    explicit ViewTarget(glm::ivec2 size);

    /// Makes `target` anew unless it has that size.
    static ViewTarget& Sized(std::unique_ptr<ViewTarget>& target, glm::ivec2 size);
    /// What was drawn into `samples`, as textures: the samples themselves where shaders read those, else their mean.
    const RenderTarget& Solids();

    /// The solids are drawn into `samples` and finished into `pictureWithDepth`, over which all that is blended is
    /// drawn. `picture` has the same colours. The samples are shared with other targets of the same size.
    std::shared_ptr<RenderTarget> samples;
    RenderTarget picture, pictureWithDepth;
    Shadows shadows;

private:
    std::optional<RenderTarget> _resolved;
};

}  // namespace platform
