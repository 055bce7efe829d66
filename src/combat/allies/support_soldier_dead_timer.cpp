/*
 * Waits for the ally's step to begin, lets the duration pass and then registers his SupportSoldier
 * with the enemies' target system.
 */
#include "combat/allies/support_soldier_dead_timer.h"

#include "combat/allies/support_soldier.h"
#include "combat/enemies/battle_cues.h"
#include "combat/enemies/enemy_target_system.h"

namespace game::allies {

REGISTER_COMPONENT(SupportSoldierDeadTimer);

void SupportSoldierDeadTimer::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Shared("targetSystem", targetSystem);
}

void SupportSoldierDeadTimer::OnStart() {
    enemies::WhenStepBegins(*this, [this] { StartTimer(); });
}

void SupportSoldierDeadTimer::StartTimer() {
    // The duration is read only here, so the spawner can set it after placing him.
    DelayedCall(this, duration, [this] { targetSystem->RegisterSupportSoldier(Get<SupportSoldier>()); });
}

}  // namespace game::allies
