#pragma once

#include "platform/model/outline.h"

namespace platform::model {

/// A rectangle on the ground, in x and z.
struct Area {
    glm::vec2 min{0};
    glm::vec2 max{0};
};

/// A part of the ground: everything within `reach` of a rectangle, or of a path when there is one.
struct Region {
    Area area;
    Outline path;
    float reach = 0;
    float blend = 0;

    /// 0 inside.
    float Distance(glm::vec2 point) const;
    /// 1 inside, easing to 0 over `blend` metres outside.
    float Weight(glm::vec2 point) const;
};

}  // namespace platform::model
