#pragma once

#include <optional>

#include "platform/animation/pose_constraint.h"

namespace platform {

/// Turns this bone and the next so that the limb's end lies on a target, or points at one that is too far away. At
/// rest the limb hangs along -Y, and its joint is a hinge about X.
class TwoBoneReach final : public PoseConstraint {
public:
    enum class Hinge { Knee, Elbow };

    void Describe(Fields& fields) override;
    void Check() const override;
    void Solve(float seconds) override;

    /// Where the joint should point, in the space of this bone's parent.
    Vec3 bend{0, 0, 1};
    /// From 0 to 1 the end leaves the target for `freePoint`, which is in the space of this bone's parent.
    float release = 0;
    Vec3 freePoint{0};
    /// For a leg whose target lies in the space of the figure's root: while the clips keep the foot on the ground, it
    /// keeps its place there as the body above it turns, moves on or changes pose, and steps to where they want it
    /// once that lies too far.
    bool plant = false;

private:
    Ref<Object> end;
    Ref<Object> target;
    Hinge hinge = Hinge::Knee;
    /// The end also takes the target's rotation, as a foot does.
    bool matchRotation = false;

    /// On its way from where it stood to where the clips want it, which it follows as they move it.
    struct Step {
        /// From there to where they wanted it as it began.
        Vec3 offset{0};
        float age = 0;
    };
    void OnEnable() override;
    /// Where the end goes this frame, in the world, the clips wanting it at `wanted`.
    Vec3 Plant(Vec3 wanted, float seconds);
    /// Whether the other planted leg of the same hips is taking a step.
    bool IsPartnerStepping() const;

    /// Where the foot is held on the ground.
    std::optional<Vec3> _planted;
    /// Where the clips wanted it at the last frame.
    Vec3 _lastWanted{0};
    std::optional<Step> _step;
};

}  // namespace platform
