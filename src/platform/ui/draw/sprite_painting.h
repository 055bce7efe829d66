#pragma once

#include "platform/ui/draw/painter.h"
#include "platform/ui/sprite.h"

namespace platform {

/// The largest rectangle of those proportions in the middle of `area`.
Bounds FitInside(const Bounds& area, Vec2 proportions);

/// In nine slices if the sprite has a border; else in its own proportions, unless it is stretched.
void PaintSprite(Painter& painter, const Sprite& sprite, const Bounds& area, const Ink& ink, bool stretch = false,
                 float borderScale = 1);

}  // namespace platform
