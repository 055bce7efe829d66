#pragma once

#include "shell/game.h"

namespace platform {
class NavAgent;
}

namespace game::enemies {

/// What enemies and allies need of whatever moves them.
class IMoveable {
public:
    virtual ~IMoveable() = default;

    virtual float RemainingDistance() const = 0;
    virtual bool Complete() const = 0;
    /// False when there is no way to set out for that place.
    virtual bool Move(Vec3 position) = 0;
    virtual void Stop() = 0;

    /// Metres a second.
    float Speed = 0;
    /// Holds it where it is without giving up the move.
    bool Pause = false;
};

/// Metres a second of whoever runs for a cover or to a body.
inline constexpr float RunSpeed = 3;

/// Ends on arrival, or at once when the move is refused.
Routine WalkTo(Ref<IMoveable> mover, Vec3 position);

/// Moves over the walkable ground with the NavAgent on or below its object.
class NavigationMover final : public Component, public IMoveable {
public:
    float RemainingDistance() const override;
    bool Complete() const override;
    bool Move(Vec3 position) override;
    void Stop() override;

    /// The true speed in every frame of a move, and 0 on Stop.
    Signal<float> onSpeedChange;

private:
    void OnCreate() override;
    void Update() override;

    Ref<NavAgent> _agent;
};

}  // namespace game::enemies
