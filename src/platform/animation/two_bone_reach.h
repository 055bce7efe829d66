#pragma once

#include "platform/animation/pose_constraint.h"

namespace platform {

/// Turns this bone and the next so that the limb's end lies on a target, or points at one that is too far away. At
/// rest the limb hangs along -Y, and its joint is a hinge about X.
class TwoBoneReach final : public PoseConstraint {
public:
    enum class Hinge { Knee, Elbow };

    void Describe(Fields& fields) override;
    void Check() const override;
    void Solve() override;

    /// Where the joint should point, in the space of this bone's parent.
    Vec3 bend{0, 0, 1};
    /// From 0 to 1 the end leaves the target for `freePoint`, which is in the space of this bone's parent.
    float release = 0;
    Vec3 freePoint{0};

private:
    Ref<Object> end;
    Ref<Object> target;
    Hinge hinge = Hinge::Knee;
    /// The end also takes the target's rotation, as a foot does.
    bool matchRotation = false;
};

}  // namespace platform
