#pragma once

#include "shell/game.h"

namespace game::weapons {

class WeaponSystem;

class FireRateCalculator final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// The seconds between two shots, with the bonus of any perk.
    float GetWeaponFireRate(std::string_view equippedWeaponKey) const;

private:
    WeaponSystem* weaponSystem = nullptr;
    /// Per cent.
    FloatVariable* fireRateBonus = nullptr;
};

}  // namespace game::weapons
