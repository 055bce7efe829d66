#pragma once

#include "platform/ui/draw/painter.h"
#include "platform/ui/interface.h"

namespace platform {

struct View;

/// Draws the canvases when the graphics module calls for them.
class InterfaceRenderer final : public Owner {
public:
    explicit InterfaceRenderer(const Interface& interface);

private:
    void DrawInWorld(const View& view);
    void PrepareOverlay(bool* isCovered);
    void DrawOverlay();
    static void Paint(Painter& painter, const std::vector<Shown>& shown);

    const Interface& _interface;
    Darkroom _darkroom;
    Batch _world, _overlay;
};

}  // namespace platform
