#pragma once

#include "platform/ui/draw/atlas.h"
#include "platform/ui/sprite.h"

namespace platform {

/// A model's picture, trimmed, edged in ink like the drawn icons, and as large as fits `room` pixels.
const AtlasRegion& ModelPhoto(Atlas& atlas, const Sprite::Source& source, Vec2 room);

}  // namespace platform
