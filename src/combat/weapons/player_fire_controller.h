#pragma once

#include "combat/weapons/shot.h"

namespace game::hits {
class IPlayerHitListener;
}
namespace game::player {
class FireBehaviour;
}

namespace game::weapons {

class GunConfig;

/// On the root of a weapon object: carries one shot from the trigger to the hit, the flash, the tracer and the sound.
class PlayerFireController final : public Component {
public:
    PlayerFireController();
    ~PlayerFireController() override;
    void Describe(Fields& fields) override;

    /// The caller runs it, so several shots can be under way at once.
    Routine Fire(PlayerGunFireInfo info);
    /// Nearest first.
    static std::vector<RayHit> GetHits(const PlayerGunFireInfo& info);
    /// The yaw (x) and pitch (y) of one kick that is still owed, in degrees; zero when there is none.
    Vec2 TakeRecoil();
    GunConfig& Gun() const { return *gunConfig; }

    player::FireBehaviour* customFireBehaviour = nullptr;
    /// Degrees for each shot: the kick in pitch (negative is up), and the range of the random one in yaw.
    float recoilX = 0, recoilY = 0;
    bool canTriggerBulletTime = false;
    /// Kicks that were fired and that the view has not taken yet.
    int FireInBuffers = 0;

private:
    void OnCreate() override;
    /// Deals the shot and returns where it ended.
    Vec3 Resolve(const PlayerGunFireInfo& info);

    Ref<GunConfig> gunConfig;
    IntVariable* hitPower = nullptr;
    /// Whether the latest shot started bullet time.
    BoolVariable* isBulletTimeActivated = nullptr;
    std::vector<std::unique_ptr<hits::IPlayerHitListener>> _hitListeners;
};

}  // namespace game::weapons
