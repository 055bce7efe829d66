/*
 * Takes every kind of damage through the same steps: ignore the dead, ask about deflection where
 * it applies, lower the health, and announce the death.
 */
#include "combat/hits/damage_receiver.h"

namespace game::hits {

REGISTER_COMPONENT(DamageReceiver);

void DamageReceiver::Describe(Fields& fields) {
    fields.Require("health", health);
    fields.Add("damageProf", damageProf);
}

bool DamageReceiver::BulletHit(int damage, Vec3 hitPosition, Vec3 normal, bool isHeadshot, Vec3 direction) {
    // The order matters: a dead receiver does not raise OnDeflect.
    if (!IsAlive() || Deflects()) return false;
    const bool isKill = Wound(damage);
    // Counted before OnBulletHit and OnDead, so their listeners already see the new number.
    if (isKill && isHeadshot) {
        Shared<IntVariable>("currentHeadshotCount").Add(1);
        Shared<EventChannel>("killEnemyWithHeadshotEvent").Raise();
    }
    OnBulletHit.Raise({direction, hitPosition, normal, isHeadshot, isKill, this});
    if (isKill) Die();
    return true;
}

void DamageReceiver::ToxicHit(int damage) {
    // Deflects is not asked, so gas wounds even when damageProf is set.
    if (!IsAlive() || !Wound(damage)) return;
    Die();
    if (GetObject().Tag() == "Target") Shared<EventChannel>("killEnemyWithToxicBarrelEvent").Raise();
}

void DamageReceiver::ElementalHit(int damage) {
    if (IsAlive() && Wound(damage)) Die();
}

void DamageReceiver::ExplosiveHit(int damage) {
    if (!IsAlive() || Deflects() || !Wound(damage)) return;
    Die();
    if (GetObject().Tag() == "Target") Shared<EventChannel>("killEnemyWithExplosiveBarrelEvent").Raise();
}

bool DamageReceiver::Deflects() {
    if (!damageProf) return false;
    OnDeflect.Raise();
    return true;
}

bool DamageReceiver::Wound(int damage) {
    health->Add(-damage);
    return !IsAlive();
}

void DamageReceiver::Die() {
    OnDead.Raise();
    // Whoever wants to hear of another death after the health is refilled has to listen again.
    OnDead.Clear();
}

}  // namespace game::hits
