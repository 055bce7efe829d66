#pragma once

#include <optional>

#include "combat/enemies/enemy_attack_controller.h"

namespace platform {
class Collider;
class ParticleEmitter;
}  // namespace platform

namespace game::audio {
class SoundController;
}

namespace game::enemies {

/// Sweeps a flame across the player, who burns for as long as he aims, at any range and whatever his exposure meter
/// says. Short peeks are safe.
class FlamethrowerEnemyController final : public EnemyAttackController {
public:
    void Describe(Fields& fields) override;

    /// Holds back the next burst.
    bool AimLock = false;

private:
    void OnDestroy() override;
    void OnStateChange(AIState state) override;
    void Reset() override;
    Routine ShootingCoroutine() override;
    Routine Sweep();
    static std::optional<Vec3> PlayerAimPoint();
    void AimAtPlayer();
    /// Eases the aim from where it is onto the player, following him, over that many seconds.
    Routine SwingRoundToPlayer(float seconds);
    void Light();
    void PutOut();

    Ref<ParticleEmitter> flameParticle;
    Ref<Collider> throwerCollider;
    Ref<Object> aimTransform;
    /// Seconds of unbroken aiming for each burn.
    float damageTickRate = 0.5F;
    /// Degrees to either side.
    float sprayAngleLimit = 10;
    /// Sweeps in one burst.
    float rotationSpeed = 1;
    bool _isBurning = false;
    /// Only his own: another man's flame may still be burning.
    Ref<audio::SoundController> _roar;
};

}  // namespace game::enemies
