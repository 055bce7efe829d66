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

    /// Leaves the target's picture bound. `prepare` gives a shader the uniforms of the air and the shadows.
    void Draw(const View& view, const DrawList& list, ViewTarget& target, const std::function<void(Shader&)>& prepare,
              DrawStats& stats);

private:
    /// The second serves above the horizon and all that moves, where there is no level ground and no moving shadow.
    Shader _shader, _loftyShader;
    ScreenGrid _grid;
};

}  // namespace platform
