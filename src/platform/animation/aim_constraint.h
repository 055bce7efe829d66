#pragma once

#include <vector>

#include "platform/animation/pose_constraint.h"

namespace platform {

/// Bends a figure, whose clips aim along this object's +Z, so that it aims at a target. Its bones must be keyed by the
/// graph, which sets them back each frame.
class AimConstraint final : public PoseConstraint {
public:
    void Describe(Fields& fields) override;
    void Solve(float seconds) override;

    Ref<Object> target;
    /// 0 leaves the pose alone.
    float weight = 0;
    /// Euler degrees by which the aim is turned away from the target. With none, a soldier's weapon points at it.
    Vec3 offset{0};

private:
    /// Parents first; each takes an equal share of the turn.
    std::vector<Ref<Object>> bones;
    /// Where the line to the target starts.
    Ref<Object> origin;
    float maxAngle = 60;
};

}  // namespace platform
