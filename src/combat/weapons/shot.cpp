/*
 * Scatters a shot's direction and casts a thin sphere along it.
 */
#include "combat/weapons/shot.h"

namespace game::weapons {

Vec3 Spread(Vec3 direction, float sprayAngle) {
    const float angle = GameRandom().Range(-sprayAngle, sprayAngle);
    // The angle scales a random unit vector into Euler angles. A sprayAngle of 0 leaves the
    // direction as it was.
    return Euler(Normalized(GameRandom().InsideUnitSphere()) * angle) * direction;
}

std::vector<RayHit> CastShot(Vec3 from, Vec3 direction, LayerMask layers) {
    return Use<Physics>().SphereCastAll(from, ShotRadius, direction, ShotRange, layers);
}

}  // namespace game::weapons
