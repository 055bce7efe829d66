#pragma once

#include "platform/ui/draw/darkroom.h"
#include "platform/ui/sprite.h"

namespace platform {

/// A model's picture, trimmed, edged in ink like the drawn icons, and as large as fits `room` pixels.
const AtlasRegion& ModelPhoto(Darkroom& darkroom, const Sprite::Source& source, Vec2 room);

}  // namespace platform
