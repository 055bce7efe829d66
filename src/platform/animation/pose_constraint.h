#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Corrects the pose that the Animator above it has just set, and so rests while that does. Constraints run in
/// hierarchy order: one that bends the body belongs above those that place its limbs.
class PoseConstraint : public Component {
public:
    /// `seconds` have passed since the last pose; none when the same one is corrected again.
    virtual void Solve(float seconds) = 0;
};

}  // namespace platform
