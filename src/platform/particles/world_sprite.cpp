/*
 * Turns an object's pose and scale into one atlas quad for whichever viewer asks.
 */
#include "platform/particles/world_sprite.h"

namespace platform {

REGISTER_COMPONENT(WorldSprite);

void WorldSprite::Describe(Fields& fields) {
    fields.Add("look", look);
    fields.Add("size", size);
    fields.Add("color", color);
    fields.Add("glow", glow);
    fields.Add("minPixels", minPixels);
    fields.Add("facesCamera", facesCamera);
}

void WorldSprite::AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const {
    const Object& object = GetObject();
    Vec2 sides = size * Vec2(object.WorldScale());
    if (sides.x == 0) return;
    // With minPixels 4, a pixel size of 0.05 and a width of 0.1 the factor is 2, and both sides
    // double. A viewer without a position has pixel size 0, so the factor stays 1.
    sides *= std::max(1.0F, minPixels * viewer.PixelSizeAt(object.Position()) / std::abs(sides.x));
    const Vec3 across = facesCamera ? viewer.right : object.Right();
    const Vec3 along = facesCamera ? viewer.up : object.Up();
    quads.push_back({QuadCorners(object.Position(), across * sides.x, along * sides.y), look, color, glow});
}

}  // namespace platform
