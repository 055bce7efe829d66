/*
 * Passes a player's shot down a chain of listeners until one takes it. Four of them compare the
 * tag of the nearest hit with their own, and the last takes whatever is left as ground. A listener
 * that returns true has used up the shot, even if the object it struck lacks the component that
 * would react. The prop listener also hands a sniper's bullet on to the target listener, which
 * lives in the same chain.
 */
#include "combat/hits/player_hit_listeners.h"

#include "combat/bullets/bullet_manager.h"
#include "combat/hits/damage_receiver.h"
#include "combat/props/destructible_controller.h"
#include "combat/props/hittable_prop.h"
#include "combat/weapons/gun_config.h"
#include "combat/weapons/weapon_analytics_controller.h"

namespace game::hits {

using bullets::BulletManager;
using weapons::GunConfig;
using weapons::PlayerGunFireInfo;
using weapons::WeaponAnalyticsController;

namespace {

class DestructibleHitListener final : public IPlayerHitListener {
public:
    bool TryHit(const PlayerGunFireInfo& shot, Hits hits, GunConfig& gunConfig) override {
        const RayHit& hit = hits.front();
        if (hit.object->Tag() != "Destructible") return false;
        // The controller may sit on a parent, since the ray strikes single pieces. Without one the
        // shot still leaves its impact and counts as a valid hit.
        if (auto* structure = hit.object->GetInParent<props::DestructibleController>()) {
            structure->Hit(Force, shot.ShootDirection, hit.point);
        }
        BulletManager::Instance()->Impact(hit.point, nullptr);
        WeaponAnalyticsController::SendValidHitEvents(gunConfig.weaponType);
        return true;
    }

private:
    static constexpr float Force = 500;
};

/// A sniper's bullet goes on through a loose prop into whoever stands right behind it.
class HittablePropHitListener final : public IPlayerHitListener {
public:
    explicit HittablePropHitListener(TargetHitListener& targets) : _targets(targets) {}

    bool TryHit(const PlayerGunFireInfo& shot, Hits hits, GunConfig& gunConfig) override {
        const RayHit& hit = hits.front();
        if (hit.object->Tag() != "HittableProp") return false;
        if (auto* prop = hit.object->Get<props::HittableProp>()) prop->Hit(shot.ShootDirection, hit.point);
        BulletManager::Instance()->Impact(hit.point, nullptr);
        // The size is checked before hits[1] is read, as a prop may be the only thing hit. Only
        // the very next hit counts: with prop, wall, target the bullet ends at the prop.
        if (gunConfig.weaponType == weapons::WeaponType::Sniper && hits.size() > 1 &&
            hits[1].object->Tag() == "Target") {
            // Dropping the prop puts the target at the front, where HitTargets expects it.
            _targets.HitTargets(hits.subspan(1), shot.ShootDirection, shot.BaseDamage, gunConfig);
        }
        WeaponAnalyticsController::SendValidHitEvents(gunConfig.weaponType);
        return true;
    }

private:
    // Not owned: it refers to the first listener of the chain and must not outlive it.
    TargetHitListener& _targets;
};

class ActiveEnvironmentHitListener final : public IPlayerHitListener {
public:
    bool TryHit(const PlayerGunFireInfo& shot, Hits hits, GunConfig& gunConfig) override {
        const RayHit& hit = hits.front();
        if (hit.object->Tag() != "ActiveEnvironment") return false;
        DamageReceiver* receiver = HitRayInfo(hit).receiver;
        if (receiver) {
            receiver->BulletHit(TruncateToInt(shot.BaseDamage), hit.point, hit.normal, false, shot.ShootDirection);
        }
        // The receiver may be null here, and the event below is raised either way.
        BulletManager::Instance()->Impact(hit.point, receiver);
        Shared<EventChannel>("targetReceiveHit").Raise();
        WeaponAnalyticsController::SendValidHitEvents(gunConfig.weaponType);
        return true;
    }
};

class GroundHitListener final : public IPlayerHitListener {
public:
    // Looks at no tag and never refuses, so any listener placed after it would never be asked.
    bool TryHit(const PlayerGunFireInfo&, Hits hits, GunConfig& gunConfig) override {
        gunConfig.ShowGroundHit(hits.front().point, hits.front().normal);
        BulletManager::Instance()->Impact(hits.front().point, nullptr);
        return true;
    }
};

}  // namespace

std::vector<std::unique_ptr<IPlayerHitListener>> MakePlayerHitListeners(IntVariable& hitPower) {
    auto owned = std::make_unique<TargetHitListener>(hitPower);
    // Taken before the move below. Moving the unique_ptr, or growing the vector, leaves the
    // listener itself where it is, so the reference stays good for as long as the chain owns it.
    TargetHitListener& targets = *owned;
    std::vector<std::unique_ptr<IPlayerHitListener>> chain;
    chain.push_back(std::move(owned));
    chain.push_back(std::make_unique<DestructibleHitListener>());
    chain.push_back(std::make_unique<HittablePropHitListener>(targets));
    chain.push_back(std::make_unique<ActiveEnvironmentHitListener>());
    chain.push_back(std::make_unique<GroundHitListener>());
    return chain;
}

}  // namespace game::hits
