#pragma once

#include "combat/enemies/enemy_hit_listeners.h"

namespace game::enemies {

/// The gun of an enemy or an ally: fires a volley, each shot with its spread, flash, tracer and sound. What a shot does
/// is up to the kind of gun.
class VolleyGun : public Component {
public:
    void Describe(Fields& fields) override;

    Routine Fire(EnemyGunFireInfo volley);
    Vec3 MuzzlePosition() const;

    Ref<weapons::GunConfig> gunConfig;

protected:
    /// As each trigger is pulled, before the spread.
    virtual void BeginShot(EnemyGunFireInfo&) {}
    /// `hits` is never empty, the nearest first.
    virtual void Strike(const EnemyGunFireInfo& shot, std::span<const RayHit> hits) = 0;

private:
    void OnStart() override;
    void ResolveShot(const EnemyGunFireInfo& shot);

    /// The template of its flash.
    TemplatePath muzzleEffect;
};

}  // namespace game::enemies
