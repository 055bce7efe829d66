#pragma once

#include "shell/game.h"

namespace game::hits {

class DamageReceiver;

/// A bullet that landed.
struct HitInfo {
    Vec3 direction{0}, position{0}, normal{0};
    bool headshot = false;
    bool kill = false;
    DamageReceiver* self = nullptr;
};

/// The one place where health goes down. Whoever must react listens to its signals or to the health variable. A
/// receiver whose health is 0 or less ignores everything.
class DamageReceiver final : public Component {
public:
    void Describe(Fields& fields) override;

    /// False when it was dead already or deflected the bullet.
    bool BulletHit(int damage, Vec3 hitPosition, Vec3 normal, bool isHeadshot, Vec3 direction);
    void ToxicHit(int damage);
    void ElementalHit(int damage);
    void ExplosiveHit(int damage);
    bool IsAlive() const { return health->Get() > 0; }

    IntReference health;
    /// Deflects bullets and explosions, but not gas or fire.
    bool damageProf = false;

    Signal<> OnDeflect;
    /// Emptied by the hit that kills.
    Signal<> OnDead;
    /// Before OnDead.
    Signal<HitInfo> OnBulletHit;

private:
    bool Deflects();
    /// Whether this damage killed it.
    bool Wound(int damage);
    void Die();
};

}  // namespace game::hits
