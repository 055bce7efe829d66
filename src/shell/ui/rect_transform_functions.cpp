/*
 * Tests two rectangles for overlap by their opposite corners, axis by axis.
 */
#include "shell/ui/rect_transform_functions.h"

#include "platform/ui/rect.h"

namespace game::ui::RectTransformFunctions {

bool IsInsideOrCutWith(const Object& rect, const Object& other) {
    const auto outer = Rect::Of(const_cast<Object&>(rect)).WorldCorners();
    const auto inner = Rect::Of(const_cast<Object&>(other)).WorldCorners();
    // Against an outer span of 0 to 10, 8 to 15 passes by its lower edge.
    const auto hasEdgeInside = [&](int axis) {
        return IsBetween(inner[0][axis], outer[0][axis], outer[2][axis]) ||
               IsBetween(inner[2][axis], outer[0][axis], outer[2][axis]);
    };
    return hasEdgeInside(0) && hasEdgeInside(1);
}

}  // namespace game::ui::RectTransformFunctions
