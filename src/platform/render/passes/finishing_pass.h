#pragma once

#include "platform/render/gpu/shader.h"
#include "platform/render/passes/draw_list.h"
#include "platform/render/passes/screen_grid.h"
#include "platform/render/passes/view_target.h"

namespace platform {

/// Works out from the depth where each pixel lies, and adds what is too dear to do for every layer of it: shadows, the
/// light of a flash, the mottling of the ground and the darkened corners.
class FinishingPass {
public:
    FinishingPass();

    /// Binds the target's picture. Give it the uniforms of the air and the shadows before `Draw`.
    Shader& Prepare(const View& view, const DrawList& list, ViewTarget& target);
    void Draw(DrawStats& stats) const { _grid.Draw(stats); }

private:
    Shader _shader;
    ScreenGrid _grid;
};

}  // namespace platform
