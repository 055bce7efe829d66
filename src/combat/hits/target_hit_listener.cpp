/*
 * Deals a bullet's damage to enemies. TryHit accepts a shot whose nearest hit is a target, and
 * HitTargets then gathers the enemies behind it, damages each through HitEnemy and shows one
 * pop-up for the nearest. HitTargets can also be called directly with hits that already begin at a
 * target. Headshots and criticals are settled for each enemy separately, so one bullet may do
 * different damage along its way.
 */
#include <algorithm>
#include <cctype>

#include "combat/bullets/bullet_manager.h"
#include "combat/bullets/bullet_time_effect.h"
#include "combat/bullets/critical_hit_system.h"
#include "combat/hits/damage_receiver.h"
#include "combat/hits/hit_info_controller.h"
#include "combat/hits/player_hit_listeners.h"
#include "combat/weapons/gun_config.h"
#include "combat/weapons/weapon_analytics_controller.h"
#include "platform/physics/rigid_body.h"

namespace game::hits {

using weapons::GunConfig;
using weapons::WeaponAnalyticsController;

namespace {

bool IsTarget(const RayHit& hit) {
    return hit.object->Tag() == "Target";
}

// Finds the word anywhere in the object's name, whatever the case of the name: "Head_01" and
// "forehead" both hold "head". Only the name is lowered, so the word must come in lower case. An
// empty word is never found, because the match itself is then empty.
bool NameHolds(const RayHit& hit, std::string_view lowerCaseWord) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    const auto isSame = [](unsigned char letter, char lower) { return std::tolower(letter) == lower; };
    return !std::ranges::search(hit.object->Name(), lowerCaseWord, isSame).empty();
}

float HeadshotDamage(float baseDamage) {
    const float multiplied = Shared<FloatVariable>("headshotMultiplier").Get() * baseDamage;
    const float boost = Shared<FloatVariable>("headshotDamageBoost").Get();
    // The addition is worked out from the multiplied damage: with a multiplier of 2 and a base of
    // 10, the modifier system is given 20, not 10.
    return multiplied + Asset<bullets::DamageModifierSystem>().GetDamageAddition(multiplied, boost);
}

}  // namespace

bool IsHeadshot(const RayHit& hit) {
    return NameHolds(hit, "head");
}

HitRayInfo::HitRayInfo(const RayHit& rayHit) : hit(rayHit), receiver(rayHit.object->GetInParent<DamageReceiver>()) {}

bool TargetHitListener::TryHit(const weapons::PlayerGunFireInfo& shot, Hits hits, GunConfig& gunConfig) {
    if (!IsTarget(hits.front())) return false;
    HitTargets(hits, shot.ShootDirection, shot.BaseDamage, gunConfig);
    WeaponAnalyticsController::SendValidHitEvents(gunConfig.weaponType);
    return true;
}

void TargetHitListener::HitTargets(Hits hits, Vec3 shootDirection, float baseDamage, const GunConfig& gunConfig) {
    const HitRayInfo first(hits.front());
    // HitEnemy uses the receiver unchecked, so a target without one ends here. TryHit still
    // reports the shot as handled.
    if (!first.receiver) return;
    // The list is complete before any damage is dealt, so nothing that a hit changes can alter who
    // is pierced.
    const std::vector<HitRayInfo> pierced = GetPiercingShots(hits, gunConfig);
    const Outcome outcome = HitEnemy(first, shootDirection, baseDamage, gunConfig);
    for (const HitRayInfo& target : pierced) HitEnemy(target, shootDirection, baseDamage, gunConfig);
    HitInfoBuilder::ShowInfo(*first.receiver, outcome.isCritical, !pierced.empty(), outcome.isHeadshot);
}

std::vector<HitRayInfo> TargetHitListener::GetPiercingShots(Hits hits, const GunConfig& gunConfig) {
    if (!gunConfig.canHitPiercingShot) return {};
    // The nearest target seeds the list so that its other colliders count as duplicates and the
    // first gap is measured from it. It is taken out again at the end.
    std::vector<HitRayInfo> targets{HitRayInfo(hits.front())};
    for (const RayHit& hit : hits.subspan(1)) {
        // Anything that is not a target stops the bullet, while a repeated or receiverless target
        // is merely passed over.
        if (!IsTarget(hit)) break;
        const HitRayInfo next(hit);
        if (!next.receiver || std::ranges::count(targets, next.receiver, &HitRayInfo::receiver) > 0) continue;
        // The gap is measured from the last enemy accepted, not from the first. With a limit of 3
        // and enemies at 10, 12, 14 and 18 along the ray, those at 12 and 14 are pierced, and the
        // gap of 4 ends the search.
        if (Distance(hit.point, targets.back().hit.point) > gunConfig.piercingShotDistance) break;
        targets.push_back(next);
    }
    targets.erase(targets.begin());
    return targets;
}

TargetHitListener::Outcome TargetHitListener::HitEnemy(const HitRayInfo& target, Vec3 shootDirection, float baseDamage,
                                                       const GunConfig& gunConfig) {
    const RayHit& hit = target.hit;
    const bool isHeadshot = IsHeadshot(hit);
    const auto roll =
        Asset<bullets::CriticalHitSystem>().TryCriticalShot(isHeadshot ? HeadshotDamage(baseDamage) : baseDamage);

    // Events, push and impact follow only if the receiver reports the hit as taken. The outcome is
    // returned in either case.
    if (target.receiver->BulletHit(TruncateToInt(roll.damage), hit.point, hit.normal, isHeadshot, shootDirection)) {
        // Read after BulletHit, so that it tells whether this very bullet killed.
        const bool isKill = !target.receiver->IsAlive();
        if (isKill && NameHolds(hit, "rigbone")) Shared<EventChannel>("enemyKillWithBulletEvent").Raise();
        WeaponAnalyticsController::SendHitEvents(gunConfig.weaponType, isKill, isHeadshot);
        if (isKill && Shared<BoolVariable>("isBulletTimeActivated").Get()) {
            bullets::BulletTimeEffect::Instance()->KillOnBulletTime(hit.point);
        }
        if (isHeadshot) Shared<EventChannel>("playerHeadshotEvent").Raise();
        Shared<EventChannel>("targetReceiveHit").Raise();
        // Not every collider has a body to push.
        if (hit.body) hit.body->AddForce(shootDirection * static_cast<float>(_hitPower.Get()));
        bullets::BulletManager::Instance()->Impact(hit.point, target.receiver);
    }
    return {roll.isCritical, isHeadshot};
}

}  // namespace game::hits
