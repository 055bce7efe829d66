#pragma once

#include <optional>

#include "platform/render/gpu/render_target.h"
#include "platform/render/passes/shadows.h"

namespace platform {

/// What a camera's picture keeps from one frame to the next.
class ViewTarget {
public:
    explicit ViewTarget(glm::ivec2 size);
    ~ViewTarget();
    ViewTarget(const ViewTarget&) = delete;
    ViewTarget& operator=(const ViewTarget&) = delete;

    /// Makes `target` anew unless it has that size.
    static ViewTarget& Sized(std::unique_ptr<ViewTarget>& target, glm::ivec2 size);

    glm::ivec2 Size() const { return picture.Size(); }
    /// Binds the multisampled buffer that the solids are drawn into, with a viewport of this target's size in its lower
    /// left corner, and clears it to `color`. What it holds lasts only until the next target's draw.
    void BindAndClearSamples(Vec4 color);
    /// Copies the samples' corner, resolved, into `pictureWithDepth`.
    void ResolveSamples();
    /// What was drawn into the samples, as textures: the samples themselves where shaders read those, else their mean.
    const RenderTarget& Solids();

    /// The solids are finished into `pictureWithDepth`, over which all that is blended is drawn. `picture` has the
    /// same colours.
    RenderTarget picture, pictureWithDepth;
    Shadows shadows;

private:
    std::optional<RenderTarget> _resolved;
};

}  // namespace platform
