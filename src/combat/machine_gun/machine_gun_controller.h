#pragma once

// A gun post. Its sub-step calls Begin as the player sets out for it, Active as he arrives and Passive when it is done.
// The gun shares the magazine and reload variables with the hand weapon, and holds them from Active to Passive.

#include "combat/player/character_state.h"
#include "platform/physics/physics.h"

namespace platform {
class Animator;
class VirtualCamera;
}  // namespace platform
namespace game::weapons {
class FireRateCalculator;
class PlayerFireController;
class WeaponSystem;
class WeaponView;
}  // namespace game::weapons

namespace game::machine_gun {

/// On a machine gun's weapon object: where the post's camera sits and what it looks at.
class MachineGunCameraPivotContainer final : public Component {
public:
    void Describe(Fields& fields) override;
    void InitCamera(VirtualCamera& camera) const;

private:
    Ref<Object> aimPivot, followPivot;
};

/// Instance() is the post that the player last arrived at.
class MachineGunController final : public Component, public Singleton<MachineGunController> {
public:
    void Describe(Fields& fields) override;

    void Begin();
    void Active();
    /// Does nothing unless it is active.
    void Passive();
    void SetFullMagazine();
    void ReloadWeapon();

    /// From Active to Passive.
    bool IsActive() const { return _isActive; }
    /// How far a drag of one canvas unit swings the gun, at any frame rate.
    float DegreesPerUnit() const;

private:
    void OnStart() override;
    void OnDestroy() override { CancelReload(); }
    void Update() override;
    /// Keeps the gunner's hands on the handles, which rise and sink as the gun tilts.
    void LateUpdate() override;
    void OnStateChanged(player::CharacterState state);
    void DragAim();
    void KeepGunnerBehindGun() const;
    void SpinUp();
    void Shoot();
    void FinishReload();
    void CancelReload();

    /// The middle of the limits.
    Ref<Object> stepDirection;
    /// Shots leave along its forward.
    Ref<Object> cameraAimPivot;
    Ref<VirtualCamera> virtualCamera;
    Ref<weapons::WeaponView> weaponView;
    LayerMask layerMask;
    /// The share of the way to its full rate that the gun makes up each second.
    float fireRateSpeed = 8;
    /// Degrees.
    float maxSprayAngle = 1.5F, minSprayAngle = 0.1F;
    weapons::FireRateCalculator* fireRateCalculator = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    player::CharacterStateVariable* characterState = nullptr;
    Variable<Vec2>* angleLimits = nullptr;
    EventChannel* fireEvent = nullptr;
    StringVariable* currentMachineGunKey = nullptr;
    BoolVariable* isTouching = nullptr;
    BoolVariable* isTouchDown = nullptr;
    VectorVariable* mousePosition = nullptr;
    BoolVariable* isReloading = nullptr;
    BoolVariable* isPlaying = nullptr;
    FloatVariable* aimSpeedVariable = nullptr;
    IntVariable* bulletCount = nullptr;
    FloatVariable* machineGunReloadDuration = nullptr;
    FloatVariable* reloadPercentage = nullptr;

    Ref<weapons::PlayerFireController> _fireController;
    Ref<Animator> _animation;
    /// Seconds between shots: at the full rate, and now.
    float _maxFireDelay = 0, _fireDelay = 0;
    float _damage = 0;
    double _lastHitTime = 0;
    Vec2 _lastMousePosition{0};
    bool _isActive = false;
    Tween _reload, _zoom;
};

}  // namespace game::machine_gun
