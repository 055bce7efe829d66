#pragma once

// A channel is one property of one named object. Whatever the property, its value is held as a Vec4, rotations as
// Euler degrees, so that interpolating, blending, adding and mirroring are the same arithmetic for all of them.

#include <string>
#include <string_view>

#include "platform/assets/node.h"
#include "platform/core/maths.h"
#include "platform/core/owner.h"

namespace platform {

/// One kind of thing that a clip can key.
struct AnimatedProperty {
    std::string_view name;
    /// Multiplies a value to give its mirror image across the YZ plane.
    Vec4 mirror;
    /// Jumps from key to key.
    bool isDiscrete;
    Vec4 (*parse)(const Node&);
    /// What holds the property on that object; null if nothing does.
    Owner* (*find)(Object&);
    Vec4 (*get)(const Owner&);
    void (*set)(Owner&, Vec4);
};

struct PoseChannel {
    /// Empty for the animator's own object.
    std::string object;
    const AnimatedProperty* property = nullptr;

    /// From "object.property"; fails at `place` for an unknown property.
    static PoseChannel Parse(std::string_view text, const Node& place);
    /// The same channel on the other side of the body: a name's ending "_l" becomes "_r", and the reverse.
    PoseChannel Mirrored() const;
    /// Throws ContentError when there is no such object below `root`, or it lacks the property.
    Owner& Bind(Object& root) const;

    auto operator<=>(const PoseChannel&) const = default;
};

}  // namespace platform
