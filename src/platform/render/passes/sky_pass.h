#pragma once

#include "platform/render/gpu/shader.h"
#include "platform/render/passes/screen_grid.h"
#include "platform/render/view.h"

namespace platform {

/// The gradient, the sun and the clouds, down to the horizon. Below it the picture stays the colour of the fog.
class SkyPass {
public:
    SkyPass();

    /// Give it the uniforms of the air before `Draw`.
    Shader& Prepare(const View& view);
    void Draw(const View& view, DrawStats& stats) const;

private:
    Shader _shader;
    ScreenGrid _grid;
};

}  // namespace platform
