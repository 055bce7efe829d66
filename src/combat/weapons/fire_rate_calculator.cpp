/*
 * Turns a weapon's fire rate and the shared bonus into the seconds between shots, and keeps shots
 * on their schedule.
 */
#include "combat/weapons/fire_rate_calculator.h"

#include "combat/weapons/weapon_system.h"

namespace game::weapons {

REGISTER_ASSET(FireRateCalculator);

namespace {
constexpr float FireRateDivider = 100;
}

double PacedShotTime(double due) {
    const double now = Time::PreciseNow();
    // Due at 1.00 and fired at 1.02 in a frame of 0.03, a shot counts as 1.00; fired at 1.10, it
    // counts as 1.10.
    return due <= now && now - due < Time::Delta() ? due : now;
}

void FireRateCalculator::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("fireRateBonus", fireRateBonus);
}

float FireRateCalculator::GetWeaponFireRate(std::string_view equippedWeaponKey) const {
    // A fireRate of 500 gives 0.2 seconds, and a bonus of 20 makes that 0.16. A bonus above 100 is
    // held at zero.
    const float interval = FireRateDivider / static_cast<float>(weaponSystem->GetStats(equippedWeaponKey).fireRate);
    return std::max(0.0F, interval - interval * fireRateBonus->Get() / 100);
}

}  // namespace game::weapons
