/*
 * Builds the ally from a template at the spawn point when the spawner is created, and gives him
 * his cover points and target delay.
 */
#include "combat/allies/support_soldier_spawner.h"

#include "combat/allies/support_soldier.h"
#include "combat/allies/support_soldier_dead_timer.h"
#include "combat/enemies/point_container.h"

namespace game::allies {

REGISTER_COMPONENT(SupportSoldierSpawner);

void SupportSoldierSpawner::Describe(Fields& fields) {
    fields.Shared("resourcesPath", resourcesPath, "supportSoldierPath");
    fields.Add("deadTimer", deadTimer);
    fields.Child("spawnPoint", spawnPoint);
    fields.Child("coverPoints", coverPoints);
}

void SupportSoldierSpawner::Check() const {
    InspectTemplate(resourcesPath->Get());
}

void SupportSoldierSpawner::OnCreate() {
    const Object& ally = *Instantiate(resourcesPath->Get(), spawnPoint);
    // Set right after he is made, because he reads the points in OnStart, when his route is
    // prepared.
    ally.Get<SupportSoldier>()->coverPoints = coverPoints->Get<enemies::PointContainer>();
    ally.Get<SupportSoldierDeadTimer>()->duration = deadTimer;
}

}  // namespace game::allies
