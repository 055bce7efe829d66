/*
 * Ties actors to their level step and to the shared alarm. Both delayed calls run in real time and
 * end in RaiseAlarm, so isPlaying is checked when the delay is over, not when it starts.
 */
#include "combat/enemies/battle_cues.h"

#include "campaign/levels/level_step.h"
#include "combat/enemies/point_container.h"
#include "platform/navigation/navigation.h"

namespace game::enemies {
namespace {

constexpr float WoundAlarmDelay = 0.5F;

}  // namespace

void WhenStepBegins(Component& owner, std::function<void()> callback) {
    auto* step = owner.GetInParent<levels::LevelStep>();
    if (!step || step->IsBegun()) return callback();
    step->OnBegin.Listen(&owner, std::move(callback));
}

void RaiseAlarm() {
    if (Shared<BoolVariable>("isPlaying").Get()) Shared<BoolVariable>("alarm").Set(true);
}

void RaiseAlarmLater(Object& source, float seconds) {
    DelayedCall(&source, seconds, RaiseAlarm).RealTime();
}

void RaiseAlarmForWound(Object& soldier, IntVariable& health) {
    // Health of exactly 0 still lets the alarm through; -1 does not.
    DelayedCall(&soldier, WoundAlarmDelay, [health = Ref(&health)] {
        if (health && health->Get() >= 0) RaiseAlarm();
    }).RealTime();
}

void PrepareRoute(const Object& start, const PointContainer* route) {
    if (!route) return;
    // Prepares each leg from the point before it; the way from the last point back to the first is
    // left out.
    Vec3 from = start.Position();
    for (const Ref<Object>& point : route->List) {
        Use<Navigation>().Prepare(from, point->Position());
        from = point->Position();
    }
}

}  // namespace game::enemies
