#pragma once

#include "shell/game.h"

namespace game::ui::RectTransformFunctions {

/// Both bounds excluded.
inline bool IsBetween(float value, float min, float max) {
    return min < value && value < max;
}

/// Whether an edge of `other` lies inside `rect` on both axes; so not when `other` encloses it. Both are interface
/// objects.
bool IsInsideOrCutWith(const Object& rect, const Object& other);

}  // namespace game::ui::RectTransformFunctions
