#pragma once

// What a player's shot does with the things in its way. The listeners are asked in order; each looks at the tag of the
// nearest hit, and the first that knows it handles the whole shot.

#include <span>

#include "combat/weapons/shot.h"

namespace game::weapons {
class GunConfig;
}

namespace game::hits {

class DamageReceiver;

/// Nearest first, and never empty.
using Hits = std::span<const RayHit>;

class IPlayerHitListener {
public:
    virtual ~IPlayerHitListener() = default;
    virtual bool TryHit(const weapons::PlayerGunFireInfo& shot, Hits hits, weapons::GunConfig& gunConfig) = 0;
};

/// The whole chain, in its order.
std::vector<std::unique_ptr<IPlayerHitListener>> MakePlayerHitListeners(IntVariable& hitPower);

bool IsHeadshot(const RayHit& hit);

struct HitRayInfo {
    explicit HitRayInfo(const RayHit& rayHit);

    RayHit hit;
    /// Of the object that was hit or of its parents.
    DamageReceiver* receiver = nullptr;
};

/// Enemies: headshots, critical hits, piercing, and the events and pop-ups that follow from them.
class TargetHitListener final : public IPlayerHitListener {
public:
    explicit TargetHitListener(IntVariable& hitPower) : _hitPower(hitPower) {}

    bool TryHit(const weapons::PlayerGunFireInfo& shot, Hits hits, weapons::GunConfig& gunConfig) override;
    void HitTargets(Hits hits, Vec3 shootDirection, float baseDamage, const weapons::GunConfig& gunConfig);
    /// The further targets that the bullet goes on through after the nearest, each once.
    static std::vector<HitRayInfo> GetPiercingShots(Hits hits, const weapons::GunConfig& gunConfig);

private:
    struct Outcome {
        bool isCritical = false, isHeadshot = false;
    };
    Outcome HitEnemy(const HitRayInfo& target, Vec3 shootDirection, float baseDamage,
                     const weapons::GunConfig& gunConfig);

    IntVariable& _hitPower;
};

}  // namespace game::hits
