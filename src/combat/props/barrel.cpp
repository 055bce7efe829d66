/*
 * Waits for shared health to reach zero, then swaps the barrel for its remains, sets off the
 * trigger and destroys itself.
 */
#include "combat/props/barrel.h"

#include "combat/props/explosion_trigger.h"

namespace game::props {

REGISTER_COMPONENT(Barrel);

void Barrel::Describe(Fields& fields) {
    fields.Child("explosionObject", explosionObject, "Remains");
    fields.Child("explosionTrigger", explosionTrigger, ".");
    fields.Shared("health", health, "local:health");
    fields.Shared("destroyExplosiveBarrelEvent", destroyExplosiveBarrelEvent);
}

void Barrel::OnHealthChange(int value) {
    if (value > 0 || !IsEnabled()) return;
    // Disabled before the blast, so a health change raised during it stops at the check above.
    SetEnabled(false);
    explosionObject->SetParent(GetObject().Parent());
    explosionObject->SetActive(true);
    destroyExplosiveBarrelEvent->Raise();
    explosionTrigger->Explosion();
    GetObject().Destroy();
}

}  // namespace game::props
