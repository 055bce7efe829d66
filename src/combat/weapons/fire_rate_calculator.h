#pragma once

#include "shell/game.h"

namespace game::weapons {

class WeaponSystem;

/// The game time that a shot due at `due` counts as fired at: that, when it leaves in the first frame that could fire
/// it, so that a gun kept firing holds its rate at any frame rate and through a long frame; else now.
double PacedShotTime(double due);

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
