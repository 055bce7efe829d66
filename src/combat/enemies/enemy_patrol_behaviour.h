#pragma once

#include "shell/game.h"

namespace game::enemies {

class IMoveable;
class PointContainer;

/// Walks an enemy along a route from the beginning of his step until something alarms or kills him.
class EnemyPatrolBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Stop();

    Ref<PointContainer> pointContainer;
    bool isLoop = true;
    /// Seconds before the first point, and at each.
    float beginDelay = 0;
    float crossWaitingDuration = 1;
    /// After the last point of a route that does not loop.
    Signal<> onPatrolEnd;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Patrol();

    IntReference health;
    BoolVariable* alarm = nullptr;
    Ref<IMoveable> _move;
};

}  // namespace game::enemies
