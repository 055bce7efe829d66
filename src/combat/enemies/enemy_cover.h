#pragma once

#include "shell/game.h"

namespace platform {
class Animator;
}

namespace game::enemies {

class PointContainer;

/// Marks a point of a cover route, an ally's too, and says how it is held.
class EnemyCover final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes a body take the poses of this cover.
    void Pose(Animator& animator) const;

    /// He leans out on his right.
    bool isRight = true;
    bool isHigh = false;
    /// There is nothing to hide behind.
    bool isStand = false;
    /// He runs to it upright.
    bool isRun = true;
};

/// A soldier who can be handed a cover route after he was made.
class ICoverFeeder {
public:
    virtual ~ICoverFeeder() = default;
    virtual void SetCoverPoints(PointContainer* container) = 0;
};

}  // namespace game::enemies
