#pragma once

#include "combat/enemies/enemy_target_system.h"
#include "platform/physics/physics.h"

namespace game::weapons {
class GunConfig;
}

namespace game::enemies {

/// One volley of one gun. Its fire routine counts it down and bends its direction.
struct EnemyGunFireInfo {
    Vec3 ShootPosition{0};
    Vec3 ShootDirection{0, 0, 1};
    LayerMask HitLayers;
    int FireCount = 0;
    /// Seconds after each shot.
    float FireInterval = 0;
    float BaseDamage = 0;
    float SprayAngle = 0;
    std::optional<EnemyTargetInfo> Target;
};

/// What a bullet that is not the player's does to the scenery. `hits` is never empty, the nearest first.
class IEnemyHitListener {
public:
    virtual ~IEnemyHitListener() = default;
    /// True when it dealt with the impact.
    virtual bool TryHit(const EnemyGunFireInfo& shot, std::span<const RayHit> hits,
                        const weapons::GunConfig& gunConfig) const = 0;
};

class DestructibleHitListener final : public IEnemyHitListener {
public:
    bool TryHit(const EnemyGunFireInfo& shot, std::span<const RayHit> hits, const weapons::GunConfig&) const override;
};

/// Takes every impact.
class GroundHitListener final : public IEnemyHitListener {
public:
    bool TryHit(const EnemyGunFireInfo&, std::span<const RayHit> hits,
                const weapons::GunConfig& gunConfig) const override;
};

}  // namespace game::enemies
