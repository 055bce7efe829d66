#pragma once

// The shot that will finish a level is shown in near-stopped time, before it is resolved. Whether it will is a
// prediction that leaves out critical hits and boosts, so the real shot can still come out differently.

#include "combat/weapons/shot.h"
#include "shell/level_flow/cover_model.h"

namespace platform {
class VirtualCamera;
}
namespace game::enemies {
class EnemyController;
}
namespace game::weapons {
class GunConfig;
}

namespace game::bullets {

/// Where the side camera stands at the present cover.
class BulletTimePointHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    Vec3 GetCameraPosition() const;

private:
    Ref<Object> rightPoint, leftPoint;
    level_flow::CoverVariable* coverModel = nullptr;
};

class BulletTimeEffect final : public Component, public Singleton<BulletTimeEffect> {
public:
    void Describe(Fields& fields) override;

    /// Also sets "isBulletTime". After a yes, run HandleBulletTime before the shot is resolved.
    bool IsBulletTimeStart(const weapons::PlayerGunFireInfo& shot, weapons::GunConfig& gunConfig);
    Routine HandleBulletTime();
    /// Frames a victim of that shot, until the next level.
    void KillOnBulletTime(Vec3 hitPoint);
    /// Gives the view back if the shot left somebody standing after all.
    void OnShotResolved();
    void DisableCamera();

    /// Whether the shot would kill that many different enemies. Never for none.
    bool IsAllEnemiesDied(weapons::PlayerGunFireInfo shot, std::size_t targetCount);

private:
    struct Kill {
        Vec3 point{0};
        float distance = 0;
        const enemies::EnemyController* enemy = nullptr;
    };

    void OnCreate() override;
    void OnDestroy() override { isBulletTime->Set(false); }
    void LateUpdate() override;
    /// The bullet passes through those in `counted`.
    std::optional<Kill> IsKill(const weapons::PlayerGunFireInfo& shot,
                               const std::vector<const enemies::EnemyController*>& counted) const;
    /// Exchanges its glow for the bullet itself, which it returns.
    Object* DressForCloseUp(Object& tracer) const;
    /// Swings the side camera from where it stood, `offset` from the muzzle, round into the bullet's wake.
    void Escort(const Object& bullet, Vec3 offset, float flyPercent) const;

    /// Game seconds.
    float bulletTimeDuration = 0.01F;
    Ref<VirtualCamera> bulletTimeCamera, bulletTimeEndCamera;
    Ref<BulletTimePointHandler> pointHandler;
    /// Put on the slow tracer: the bullet itself and its wake.
    TemplatePath slowBulletTemplate;
    /// Where the side camera ends up, in the bullet's space, and its progress over the flight.
    Vec3 escortOffset{0};
    Curve escortCurve;
    FloatVariable* bulletTimeDistanceThreshold = nullptr;
    FloatVariable* headshotMultiplier = nullptr;
    BoolVariable* isBulletTime = nullptr;
    BoolVariable* shouldBlockBulletTime = nullptr;
    BoolVariable* isPlaying = nullptr;
    IntEventChannel* levelCreateEvent = nullptr;
    Vec3 _hitPoint{0};
    Ref<weapons::GunConfig> _gunConfig;
    /// From the start of the sequence until its bullet lands.
    bool _isSlowing = false;
};

}  // namespace game::bullets
