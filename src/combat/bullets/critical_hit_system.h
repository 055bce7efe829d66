/*
 * Declares the critical roll and the percentage sum that it uses to raise a shot's damage.
 */
#pragma once

#include "shell/game.h"

namespace game::bullets {

class DamageModifierSystem final : public DataAsset {
public:
    // Returns only the extra part: 50 per cent of 40 gives 20, which the caller adds to the 40.
    float GetDamageAddition(float damage, float modifierPercentage) const { return modifierPercentage / 100 * damage; }
};

class CriticalHitSystem final : public DataAsset {
public:
    struct Roll {
        bool isCritical = false;
        // The whole damage, base included; without a critical hit it is the base unchanged.
        float damage = 0;
    };

    void Describe(Fields& fields) override;

    Roll TryCriticalShot(float baseDamage) const;
    void AddCriticalChance(int chance);
    void RemoveCriticalChance(int chance);

private:
    DamageModifierSystem* damageModifierSystem = nullptr;
    /// Both in per cent.
    IntVariable* criticalChance = nullptr;
    FloatVariable* criticalDamageBoost = nullptr;
};

}  // namespace game::bullets
