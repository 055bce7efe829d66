#pragma once

#include "shell/game.h"

namespace game::ui {

/// Scales an object up to `peak` and lets it settle at 1, in place of whatever was moving it.
inline Tween TweenPop(const Owner* owner, Object& object, float peak, float riseSeconds, float settleSeconds) {
    KillTweens(&object);
    return Sequence(owner)
        .SetTarget(&object)
        .Append(TweenScale(owner, object, peak, riseSeconds))
        .Append(TweenScale(owner, object, 1, settleSeconds));
}

}  // namespace game::ui
