/*
 * Rolls whether a shot is critical and works out its damage, from a chance and a boost kept in
 * shared variables.
 */
#include "combat/bullets/critical_hit_system.h"

namespace game::bullets {

REGISTER_ASSET(DamageModifierSystem);
REGISTER_ASSET(CriticalHitSystem);

void CriticalHitSystem::Describe(Fields& fields) {
    fields.Shared("damageModifierSystem", damageModifierSystem);
    fields.Shared("criticalChance", criticalChance);
    fields.Shared("criticalDamageBoost", criticalDamageBoost);
}

CriticalHitSystem::Roll CriticalHitSystem::TryCriticalShot(float baseDamage) const {
    // The roll must fall below the chance, so a chance of 0 is never critical.
    if (criticalChance->Get() <= GameRandom().Range(0, 100)) return {false, baseDamage};
    return {true, baseDamage + damageModifierSystem->GetDamageAddition(baseDamage, criticalDamageBoost->Get())};
}

void CriticalHitSystem::AddCriticalChance(int chance) {
    // Held to 100 at most: 90 plus 30 is stored as 100.
    criticalChance->Set(std::min(criticalChance->Get() + chance, 100));
}

void CriticalHitSystem::RemoveCriticalChance(int chance) {
    criticalChance->Set(std::max(criticalChance->Get() - chance, 0));
}

}  // namespace game::bullets
