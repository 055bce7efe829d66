#pragma once

#include "platform/render/passes/view_renderer.h"

namespace platform {

/// A driver compiles a shader when it is first drawn with, which takes up to 200 ms. So while a page hides the world,
/// each kind of surface is drawn once where nobody sees it, one kind a frame.
class Rehearsal {
public:
    bool IsOver() const;
    /// Leaves nothing of use in `target`.
    void DrawNext(ViewRenderer& renderer, ViewTarget& target);
    /// The first time, copies the picture into the bound window as it is and stretched, as when the world is drawn
    /// smaller: a driver also makes its way of copying at the first copy of each kind.
    void CopyIntoWindow(const RenderTarget& picture, glm::ivec2 corner);

private:
    std::size_t _next = 0;
    bool _hasCopied = false;
};

}  // namespace platform
