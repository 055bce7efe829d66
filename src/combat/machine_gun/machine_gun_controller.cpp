/*
 * Turns a held finger into aim, fire and reloads for a mounted gun. Begin links the camera,
 * animator and weapon numbers that the frame loop uses, so it has to come before Active. While
 * active, Update drags the gun, moves the gunner behind it and, in the MachineGunFire state, spins
 * it up and shoots; LateUpdate then corrects his hands for the tilt. The last round starts a
 * reload, whose end resumes firing if the finger is still down. Magazine and reload progress are
 * shared variables, so taking or leaving the gun cancels a running reload and refills.
 */
#include "combat/machine_gun/machine_gun_controller.h"

#include "combat/agents/soldier_controller.h"
#include "combat/agents/soldier_view.h"
#include "combat/bullets/bullet_manager.h"
#include "combat/bullets/camera_shake_effect.h"
#include "combat/player/aim_drag.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/async_mesh_loader.h"
#include "combat/weapons/fire_rate_calculator.h"
#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_system.h"
#include "combat/weapons/weapon_view.h"
#include "platform/animation/animator.h"
#include "platform/camera/virtual_camera.h"
#include "shell/audio/sound_manager.h"

namespace game::machine_gun {

using player::CharacterState;
using player::PlayerController;

REGISTER_COMPONENT(MachineGunCameraPivotContainer);
REGISTER_COMPONENT(MachineGunController);

namespace {

/// The seconds between shots from which the gun spins up after each release.
constexpr float RestingFireDelay = 2;
constexpr float FiringFieldOfView = 40;
constexpr float RestingFieldOfView = 60;
constexpr float ZoomDuration = 0.3F;
/// Metres: where shots start ahead of the aim pivot, and where the gunner stands behind the swivel.
constexpr float ShotLead = 2;
constexpr float GunnerDistance = 0.85F;
/// Between the two handles, in the space of the swivel.
constexpr Vec3 Handles{0, 0.07F, -0.425F};

}  // namespace

void MachineGunCameraPivotContainer::Describe(Fields& fields) {
    fields.Child("aimPivot", aimPivot);
    fields.Child("followPivot", followPivot);
}

void MachineGunCameraPivotContainer::InitCamera(VirtualCamera& camera) const {
    camera.follow = followPivot;
    camera.lookAt = aimPivot;
}

void MachineGunController::Describe(Fields& fields) {
    fields.Child("stepDirection", stepDirection, ".");
    fields.Child("cameraAimPivot", cameraAimPivot, "MachineGunCamera");
    fields.Child("virtualCamera", virtualCamera, "MachineGunCamera");
    fields.Child("weaponView", weaponView, "Swivel");
    fields.Require("layerMask", layerMask);
    fields.Add("fireRateSpeed", fireRateSpeed);
    fields.Add("maxSprayAngle", maxSprayAngle);
    fields.Add("minSprayAngle", minSprayAngle);
    fields.Shared("fireRateCalculator", fireRateCalculator);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("characterState", characterState);
    fields.Shared("angleLimits", angleLimits);
    fields.Shared("fireEvent", fireEvent);
    fields.Shared("currentMachineGunKey", currentMachineGunKey);
    fields.Shared("isTouching", isTouching);
    fields.Shared("isTouchDown", isTouchDown);
    fields.Shared("mousePosition", mousePosition);
    fields.Shared("isReloading", isReloading);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("aimSpeedVariable", aimSpeedVariable, "machineGunAimSpeed");
    fields.Shared("bulletCount", bulletCount);
    fields.Shared("machineGunReloadDuration", machineGunReloadDuration);
    fields.Shared("reloadPercentage", reloadPercentage);
}

void MachineGunController::OnStart() {
    weaponView->Equip(currentMachineGunKey->Get());
    weaponView->GetInChildren<weapons::AsyncMeshLoader>()->LoadDefaultAsset();
    characterState->OnChanged.Listen(this, &MachineGunController::OnStateChanged);
}

void MachineGunController::Begin() {
    // A trial weapon may have been taken since the level was created.
    const std::string& key = currentMachineGunKey->Get();
    // Equipping comes first: the fire controller, camera pivots and animator fetched below belong
    // to the weapon that is now in place.
    weaponView->Equip(key);
    _fireController = weaponView->CurrentFireController();
    _fireController->Get<MachineGunCameraPivotContainer>()->InitCamera(*virtualCamera);
    _animation = _fireController->Get<Animator>();
    _maxFireDelay = fireRateCalculator->GetWeaponFireRate(key);
    _damage = static_cast<float>(weaponSystem->GetStats(key).damage);
}

void MachineGunController::Active() {
    BecomeInstance();
    _isActive = true;
    // Drags are measured from here, so the way the finger went before he arrived does not swing
    // the gun.
    _lastMousePosition = mousePosition->Get();
    virtualCamera->GetObject().SetActive(true);
    bullets::BulletManager::Instance()->SetCurrentBullet(weapons::WeaponType::MachineGun, bullets::BulletType::Default);
    // Begin may have measured it under the rapid-fire bullet that has just been put away.
    _maxFireDelay = fireRateCalculator->GetWeaponFireRate(currentMachineGunKey->Get());
    // The hand weapon's reload has to end before the gun fills the magazine that they share.
    PlayerController::Instance()->weaponController->CancelReload();
    SetFullMagazine();
}

void MachineGunController::Passive() {
    // The flag drops before anything else, so a second call does nothing and the state change
    // below reaches OnStateChanged as that of an inactive gun, without a zoom.
    if (!std::exchange(_isActive, false)) return;
    CancelReload();
    // Update stops writing the shake once the gun is inactive, so the last value would stay.
    virtualCamera->noise.amplitudeGain = 0;
    PlayerController::Instance()->weaponController->SetFullMagazine();
    if (characterState->Get() == CharacterState::MachineGunFire) characterState->Set(CharacterState::MachineGunIdle);
    // The state may have turned to Running while the gun was still active, when the camera is not
    // switched off. Asking again catches that.
    OnStateChanged(characterState->Get());
}

void MachineGunController::OnStateChanged(CharacterState state) {
    if (!_isActive) {
        if (state == CharacterState::Running) virtualCamera->GetObject().SetActive(false);
        return;
    }
    const float fieldOfView = state == CharacterState::MachineGunFire ? FiringFieldOfView : RestingFieldOfView;
    _zoom.Kill();
    _zoom = TweenValue(this, virtualCamera->fieldOfView, fieldOfView, ZoomDuration,
                       [this](float degrees) { virtualCamera->fieldOfView = degrees; });
}

void MachineGunController::Update() {
    if (!_isActive) return;
    if (const auto* shake = bullets::CameraShakeEffect::Instance()) {
        virtualCamera->noise.amplitudeGain = shake->Strength();
    }
    if (!isPlaying->Get()) return;
    DragAim();
    if (player::IsManningGun(characterState->Get())) KeepGunnerBehindGun();
    if (characterState->Get() == CharacterState::MachineGunFire) SpinUp();
}

void MachineGunController::LateUpdate() {
    if (!_isActive || !player::IsManningGun(characterState->Get())) return;
    const Object& gun = weaponView->GetObject();
    // The gun's heading without its tilt. The hands move by the difference between the tilted and
    // the level handles: with the barrel 30 degrees up, they sink by about 0.22.
    const Quat level = LookRotation(Normalized(ProjectOnPlane(gun.Forward(), WorldUp)));
    PlayerController::Instance()->soldierController->CurrentSoldier().ShiftFreeHands(gun.Rotation() * Handles -
                                                                                     level * Handles);
}

float MachineGunController::DegreesPerUnit() const {
    // At a speed of 100, one unit asks for 1 degree, and a frame at the reference rate blends in
    // 10/60 of it, so the gun turns by about 0.17 degrees.
    return aimSpeedVariable->Get() / 100 * player::AimResponse / player::ReferenceFrameRate;
}

void MachineGunController::DragAim() {
    const Vec2 finger = mousePosition->Get();
    // A new touch only sets the starting point, or the gap between the old finger and the new one
    // would count as a drag.
    if (isTouchDown->Get() || !isTouching->Get()) {
        _lastMousePosition = finger;
        return;
    }
    // The turn is blended in by a share that grows with the frame, so the step and the kick are taken per frame of
    // the reference rate: the same drag and the same burst then swing the gun as far at any frame rate.
    const float frames = player::ReferenceFrames();
    Vec2 step = (finger - _lastMousePosition) * Vec2(1, -1) / frames;
    // Keeping the stored point out of the edge band leaves a gap each frame, so a resting finger
    // goes on turning the gun. At x = 50 the point stays at 200, and the step of -150 at the
    // reference rate is cut to -10.
    _lastMousePosition = player::ClampInsideBand(finger);
    if (_lastMousePosition != finger) step = player::LimitEdgeStep(step);
    player::TurnWithinLimits(weaponView->GetObject(),
                             step * aimSpeedVariable->Get() / 100.0F + _fireController->TakeRecoil() / frames,
                             stepDirection->Forward(), angleLimits->Get());
}

void MachineGunController::KeepGunnerBehindGun() const {
    // Flattened, so that tilting the gun neither lifts the gunner nor leans him over.
    const Vec3 heading = Normalized(ProjectOnPlane(weaponView->GetObject().Forward(), WorldUp));
    PlayerController::Instance()->GetObject().SetPose(GetObject().Position() - heading * GunnerDistance,
                                                      LookRotation(heading));
}

void MachineGunController::SpinUp() {
    // An empty magazine also ends the firing state; FinishReload brings it back if the finger is
    // still down.
    if (bulletCount->Get() <= 0 || !isTouching->Get()) characterState->Set(CharacterState::MachineGunIdle);
    if (!isTouching->Get()) {
        _fireDelay = RestingFireDelay;
        return;
    }
    // Closes a share of the gap each frame, quickly at first. With a speed of 8 and a full-rate
    // delay of 0.1, one frame at 60 per second takes the delay from 2 to about 1.75.
    _fireDelay = Lerp(_fireDelay, _maxFireDelay, Time::Delta() * fireRateSpeed);
    if (_fireDelay < RestingFireDelay && Time::PreciseNow() - _lastHitTime >= _fireDelay) Shoot();
}

void MachineGunController::Shoot() {
    if (bulletCount->Get() <= 0) return;
    fireEvent->Raise();
    _animation->SetTrigger("fire");
    // The moment at which the shot was due goes in, not the time of this frame.
    _lastHitTime = weapons::PacedShotTime(_lastHitTime + _fireDelay);

    const Vec3 forward = cameraAimPivot->Forward();
    const float spray = Lerp(minSprayAngle, maxSprayAngle, _maxFireDelay > 0 ? _fireDelay / _maxFireDelay : 1);
    StartRoutine(
        _fireController->Fire({cameraAimPivot->Position() + forward * ShotLead, forward, layerMask, _damage, spray}));
    bulletCount->Add(-1);
    if (bulletCount->Get() <= 0) ReloadWeapon();
}

void MachineGunController::SetFullMagazine() {
    bulletCount->Set(weaponSystem->GetStats(currentMachineGunKey->Get()).magazineSize);
}

void MachineGunController::ReloadWeapon() {
    // A call during a reload is ignored, so it cannot start the wait again.
    if (!_isActive || _reload.IsActive()) return;
    isReloading->Set(true);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("player_reload_machinegun"));
    _reload = TweenValue(this, 0.0F, 1, machineGunReloadDuration->Get(), [this](float share) {
                  reloadPercentage->Set(share);
              }).OnComplete([this] { FinishReload(); });
}

void MachineGunController::FinishReload() {
    // The rounds come before the firing state, since SpinUp would send an empty gun straight back
    // to idle. Listeners to isReloading, cleared last, find both settled.
    SetFullMagazine();
    reloadPercentage->Set(0);
    if (isTouching->Get() && characterState->Get() == CharacterState::MachineGunIdle) {
        characterState->Set(CharacterState::MachineGunFire);
    }
    isReloading->Set(false);
}

void MachineGunController::CancelReload() {
    // The hand weapon shares these variables, so they are reset only if the gun's own reload was
    // running.
    if (!_reload.IsActive()) return;
    _reload.Kill();
    reloadPercentage->Set(0);
    isReloading->Set(false);
}

}  // namespace game::machine_gun
