/*
 * Sorts a bullet's impact on the scenery by the nearest hit alone. The destructible listener
 * claims it by tag and passes the bullet's force on, while the ground listener accepts anything
 * and so has to be asked last.
 */
#include "combat/enemies/enemy_hit_listeners.h"

#include "combat/props/destructible_controller.h"
#include "combat/weapons/gun_config.h"

namespace game::enemies {

using props::DestructibleController;

bool DestructibleHitListener::TryHit(const EnemyGunFireInfo& shot, std::span<const RayHit> hits,
                                     const weapons::GunConfig&) const {
    const RayHit& hit = hits.front();
    if (hit.object->Tag() != "Destructible") return false;
    if (auto* structure = hit.object->GetInParent<DestructibleController>()) {
        structure->Hit(DestructibleController::BulletForce, shot.ShootDirection, hit.point);
    }
    // A tagged object with no controller above it still counts as dealt with, so it gets no ground
    // mark.
    return true;
}

bool GroundHitListener::TryHit(const EnemyGunFireInfo&, std::span<const RayHit> hits,
                               const weapons::GunConfig& gunConfig) const {
    gunConfig.ShowGroundHit(hits.front().point, hits.front().normal);
    return true;
}

}  // namespace game::enemies
