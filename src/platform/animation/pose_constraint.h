#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Corrects the pose that the Animator above it has just set, and so rests while that does. Constraints run in
/// hierarchy order: one that bends the body belongs above those that place its limbs.
class PoseConstraint : public Component {
public:
    virtual void Solve() = 0;
};

}  // namespace platform
