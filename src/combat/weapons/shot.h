#pragma once

// The cast that every bullet makes, whoever fires it.

#include "platform/physics/physics.h"
#include "shell/game.h"

namespace game::weapons {

inline constexpr float ShotRadius = 0.03F;
inline constexpr float ShotRange = 100;
/// How far ahead of the camera a hand weapon's shot starts, which clears the soldier and his cover.
inline constexpr float ShotLead = 6;

struct PlayerGunFireInfo {
    Vec3 ShootPosition{0};
    Vec3 ShootDirection{0, 0, 1};
    LayerMask HitLayers;
    /// Before headshots and critical hits.
    float BaseDamage = 0;
    /// Degrees.
    float SprayAngle = 0;
};

/// `direction` turned by up to `sprayAngle` degrees about a random axis.
Vec3 Spread(Vec3 direction, float sprayAngle);
/// Everything in a bullet's way, nearest first.
std::vector<RayHit> CastShot(Vec3 from, Vec3 direction, LayerMask layers);

}  // namespace game::weapons
