#pragma once

#include "platform/assets/node.h"
#include "platform/core/maths.h"

namespace platform {

/// The screen in canvas units. The window keeps these proportions, so they are also the game's "screen pixels".
inline const Vec2 ScreenSize{1440, 2960};

/// An upright rectangle, y up.
struct Bounds {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right one.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Bounds Intersection(const Bounds& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Bounds&) const = default;
};

/// Room at the four sides. Authored as one number, `[x, y]` or `[left, top, right, bottom]`.
struct Margins {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.

    /// From one, two or four numbers in the authored order.
    static Margins From(const std::vector<float>& numbers);
    Vec2 Total() const { return low + high; }
    Bounds Inside(const Bounds& outer) const { return {outer.min + low, outer.max - high}; }
};
void Read(const Node& node, Margins& margins);

/// A point of a rectangle, as for Bounds::At. Authored by name ("topLeft", "center"...) or as `[x, y]`.
struct Alignment {
    Vec2 share{0.5F};
};
void Read(const Node& node, Alignment& alignment);

/// A flat transform: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const;
    /// The point that is carried to `point`; far away when the transform is squashed flat.
    Vec2 Undo(Vec2 point) const;
    /// The smallest upright rectangle round the carried one.
    Bounds Around(const Bounds& bounds) const;
};

}  // namespace platform
