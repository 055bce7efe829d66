/*
 * Turns a chain of bones by the rotation that brings this object's facing round to the line from
 * `origin` to `target`, in equal shares scaled by `weight`.
 */
#include "platform/animation/aim_constraint.h"

namespace platform {

REGISTER_COMPONENT(AimConstraint);

void AimConstraint::Describe(Fields& fields) {
    fields.Require("bones", bones);
    fields.Child("origin", origin, ".");
    fields.Add("target", target);
    fields.Add("weight", weight);
    fields.Add("offset", offset);
    fields.Add("maxAngle", maxAngle);
}

void AimConstraint::Solve(float /*seconds*/) {
    if (weight <= 0 || !target || !origin) return;
    const Vec3 line = Normalized(target->Position() - origin->Position());
    if (line == Vec3(0)) return;

    const Quat facing = GetObject().Rotation();
    const Quat aim = RotateTowards(facing, LookRotation(line) * Euler(offset), maxAngle);
    // Turning a bone carries those below it, so the shares add up: with weight 1 and three bones
    // each turns a third, and the last has made the whole turn.
    const float share = Clamp01(weight) / static_cast<float>(bones.size());
    const Quat turn = Mix(NoRotation, aim * glm::conjugate(facing), share);
    for (const Ref<Object>& bone : bones) {
        if (bone) bone->SetRotation(turn * bone->Rotation());
    }
}

}  // namespace platform
