/*
 * Walks an enemy from point to point in a coroutine that starts with his level step. The alarm and
 * his death both end it, the death through Stop, which halts the mover as well.
 */
#include "combat/enemies/enemy_patrol_behaviour.h"

#include "combat/enemies/battle_cues.h"
#include "combat/enemies/navigation_mover.h"
#include "combat/enemies/point_container.h"

namespace game::enemies {

REGISTER_COMPONENT(EnemyPatrolBehaviour);

void EnemyPatrolBehaviour::Describe(Fields& fields) {
    fields.Add("pointContainer", pointContainer);
    fields.Add("isLoop", isLoop);
    fields.Add("beginDelay", beginDelay);
    fields.Add("crossWaitingDuration", crossWaitingDuration);
    fields.Shared("health", health, "local:health");
    fields.Shared("alarm", alarm);
}

void EnemyPatrolBehaviour::OnCreate() {
    _move = Get<IMoveable>();
    health->OnChanged.Listen(this, [this](int value) {
        if (value <= 0) Stop();
    });
}

void EnemyPatrolBehaviour::OnStart() {
    WhenStepBegins(*this, [this] {
        // This is checked when the step begins, not when the enemy starts, since he may have been
        // alarmed or killed in between. Patrol relies on a route that exists and has points.
        if (!alarm->Get() && health->Get() > 0 && pointContainer && !pointContainer->List.empty())
            StartRoutine(Patrol());
    });
    alarm->OnChanged.Listen(this, [this](bool isOn) {
        // Unlike Stop, the alarm ends only the routine and gives the mover no order.
        if (isOn) StopAllRoutines();
    });
}

void EnemyPatrolBehaviour::Stop() {
    _move->Stop();
    StopAllRoutines();
}

Routine EnemyPatrolBehaviour::Patrol() {
    co_await Seconds(beginDelay);
    do {
        // Each pass gives up at least one frame, so a looping route whose walks and waits finish
        // at once cannot spin forever within a single frame.
        co_await NextFrame();
        for (std::size_t index = 0; index < pointContainer->List.size(); ++index) {
            co_await WalkTo(_move, pointContainer->List[index]->Position());
            co_await Seconds(crossWaitingDuration);
        }
    } while (isLoop);
    onPatrolEnd.Raise();
}

}  // namespace game::enemies
