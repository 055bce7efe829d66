/*
 * Passes a cover point's four flags to an animator as floats of 0 or 1; a low cover held on the
 * left, for instance, sets both cover_height and cover_direction to 0.
 */
#include "combat/enemies/enemy_cover.h"

#include "platform/animation/animator.h"

namespace game::enemies {

REGISTER_COMPONENT(EnemyCover);

void EnemyCover::Describe(Fields& fields) {
    fields.Add("isRight", isRight);
    fields.Add("isHigh", isHigh);
    fields.Add("isStand", isStand);
    fields.Add("isRun", isRun);
}

void EnemyCover::Pose(Animator& animator) const {
    animator.SetFloat("stand", isStand ? 1 : 0);
    animator.SetFloat("cover_height", isHigh ? 1 : 0);
    animator.SetFloat("cover_direction", isRight ? 1 : 0);
    animator.SetFloat("run", isRun ? 1 : 0);
}

}  // namespace game::enemies
