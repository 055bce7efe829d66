/*
 * Passes a shot's hits to the listener for destructibles, and to the one for the ground unless the
 * first object hit is tagged Player.
 */
#include "combat/allies/support_soldier_hit_source.h"

#include "combat/weapons/gun_config.h"

namespace game::allies {

REGISTER_COMPONENT(SupportSoldierHitSource);

void SupportSoldierHitSource::Strike(const enemies::EnemyGunFireInfo& shot, std::span<const RayHit> hits) {
    enemies::DestructibleHitListener().TryHit(shot, hits, *gunConfig);
    // Reads the first hit, so hits must not be empty.
    if (hits.front().object->Tag() != "Player") enemies::GroundHitListener().TryHit(shot, hits, *gunConfig);
}

}  // namespace game::allies
