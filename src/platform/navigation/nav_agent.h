#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Walks its object along a path over the walkable ground, facing where it goes. Disabling it stops it where it is.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// False, and it stops, when it is disabled or either end is off the walkable ground. A place that cannot be
    /// reached is walked towards as far as the ground goes.
    bool SetDestination(Vec3 destination);
    /// From SetDestination until its next move.
    bool IsPathPending() const { return _isPathPending; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }

    /// Metres a second.
    float speed = 1.3F;
    float acceleration = 12;
    /// Degrees a second.
    float angularSpeed = 540;
    float stoppingDistance = 0.05F;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void Halt();

    /// The next one last.
    std::vector<Vec3> _corners;
    Vec3 _velocity{0};
    bool _isPathPending = false;
};

}  // namespace platform
