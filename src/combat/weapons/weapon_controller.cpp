/*
 * Runs the player's weapon from the trigger to the reload. Fire spends a round and starts the shot
 * as a routine on the current PlayerFireController; the last round starts a reload, whose tween
 * ends in FinishReload with a full magazine. Changes of the character's state show or hide the
 * weapon and set the zoom, while LateUpdate probes what is under the crosshair. The results go out
 * through shared variables. A weapon must be in the primary slot before Fire or ReloadWeapon is
 * called, as neither checks for one.
 */
#include "combat/weapons/weapon_controller.h"

#include "combat/weapons/gun_config.h"
#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_system.h"
#include "combat/weapons/weapon_view.h"
#include "combat/weapons/weapon_view_controller.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"

namespace game::weapons {

using player::CharacterState;

REGISTER_COMPONENT(WeaponController);

namespace {

constexpr float ProbeInterval = 0.1F;
constexpr float AlarmDelay = 0.5F;
constexpr float ZoomDuration = 0.5F;
constexpr float CoverFieldOfView = 55;
constexpr float RifleFieldOfView = 25;
constexpr float ScopeFieldOfView = 10;

}  // namespace

void WeaponController::Describe(Fields& fields) {
    fields.Child("viewController", viewController, ".");
    fields.Child("aimCamera", aimCamera);
    fields.Require("layerMask", layerMask);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("characterState", characterState);
    fields.Shared("carriedWeaponType", carriedWeaponType, "currentWeaponType");
    fields.Shared("damage", damage, "shotDamage");
    fields.Shared("bulletCount", bulletCount);
    fields.Shared("aimOnTarget", aimOnTarget);
    fields.Shared("isReloading", isReloading);
    fields.Shared("isTouching", isTouching);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("alarm", alarm);
    fields.Shared("smgReloadDuration", smgReloadDuration);
    fields.Shared("sniperReloadDuration", sniperReloadDuration);
    fields.Shared("reloadPercentage", reloadPercentage);
    fields.Shared("fireEvent", fireEvent);
}

void WeaponController::OnCreate() {
    characterState->OnChanged.Listen(this, &WeaponController::OnStateChanged);
}

void WeaponController::OnDestroy() {
    // These outlive the level, and a reload that is cut off would leave the next one without its aim button.
    CancelReload();
    aimOnTarget->Set(false);
}

const WeaponModel* WeaponController::PrimaryWeaponModel() const {
    return viewController->PrimaryWeaponModel();
}

PlayerFireController* WeaponController::CurrentFireController() const {
    return viewController->primarySlot->CurrentFireController();
}

void WeaponController::SetCarriedWeapon(WeaponType type) {
    carriedWeaponType->Set(type);
    // Comes before the magazine is filled, since SetFullMagazine looks up the size by the key of
    // the weapon now in the slot.
    viewController->EquipWeapon(weaponSystem->EquippedKey(type).Get());
    SetFullMagazine();
}

void WeaponController::SetFullMagazine() {
    bulletCount->Set(weaponSystem->GetStats(PrimaryWeaponModel()->key).magazineSize);
}

void WeaponController::SwitchWeaponHand() {
    viewController->SwitchWeaponHand();
}

void WeaponController::ReloadWeapon() {
    isReloading->Set(true);
    // Types other than Rifle, machine guns included, take the sniper's duration.
    const bool isRifle = CurrentFireController()->Gun().weaponType == WeaponType::Rifle;
    const float duration = (isRifle ? smgReloadDuration : sniperReloadDuration)->Get();
    // A reload still running would go on writing the percentage and fill the magazine before the
    // new one is done.
    _reload.Kill();
    _reload = TweenValue(this, 0.0F, 1, duration, [this](float share) {
                  reloadPercentage->Set(share);
              }).OnComplete([this] { FinishReload(); });
}

void WeaponController::CancelReload() {
    _reload.Kill();
    // The bullet count stays as it is: only a finished reload fills the magazine.
    reloadPercentage->Set(0);
    isReloading->Set(false);
}

void WeaponController::FinishReload() {
    SetFullMagazine();
    reloadPercentage->Set(0);
    // A player who kept his finger down through the reload goes back to aiming without a new
    // touch.
    if (isTouching->Get() && characterState->Get() == CharacterState::Cover) characterState->Set(CharacterState::Aim);
    isReloading->Set(false);
}

void WeaponController::Fire() {
    if (bulletCount->Get() <= 0) return;
    const Vec3 position = aimCamera->GetObject().Position();
    const Vec3 forward = aimCamera->GetObject().Forward();
    // Set before the event and read back after it, so a change that a listener makes to the damage
    // during the event counts for this shot.
    damage->Set(static_cast<float>(weaponSystem->GetStats(PrimaryWeaponModel()->key).damage));
    fireEvent->Raise();
    // From a camera at z = 0 that looks along z, the cast starts at 6 and reaches 106. The spray
    // angle is left at its default of zero, so the shot goes straight.
    StartRoutine(CurrentFireController()->Fire({position + forward * ShotLead, forward, layerMask, damage->Get()}));
    DelayedCall(this, AlarmDelay, [this] {
        // Asked after the delay, so a shot fired just before play ends raises no alarm.
        if (isPlaying->Get()) alarm->Set(true);
    });
    bulletCount->Add(-1);
    if (bulletCount->Get() <= 0) ReloadWeapon();
}

void WeaponController::LateUpdate() {
    // Probes about ten times a second, not in each frame, to save casts. Between probes
    // aimOnTarget keeps its last value.
    if (!PrimaryWeaponModel() || !_repeater.Set(ProbeInterval)) return;
    const CharacterState state = characterState->Get();
    const bool isLooking =
        state == CharacterState::Aim || state == CharacterState::Cover || state == CharacterState::MachineGunIdle;
    // In any other state this clears the flag without a cast.
    aimOnTarget->Set(isLooking && IsTargetUnderCrosshair());
}

bool WeaponController::IsTargetUnderCrosshair() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 forward = camera->GetObject().Forward();
    // Uses the lead, radius, range and layers of a real shot, so that the crosshair agrees with
    // what a bullet would meet. Only the first thing in the way counts: a wall in front of a
    // target hides it.
    const auto hit = Use<Physics>().SphereCast(camera->GetObject().Position() + forward * ShotLead, ShotRadius, forward,
                                               ShotRange, layerMask);
    if (!hit) return false;
    const std::string& tag = hit->object->Tag();
    return tag == "Target" || tag == "Destructible" || tag == "ActiveEnvironment" || tag == "HittableProp";
}

void WeaponController::OnStateChanged(CharacterState state) {
    const WeaponModel* weapon = PrimaryWeaponModel();
    // Without a weapon neither the flag below nor the zoom changes.
    if (!weapon) return;
    // Once he has manned a gun his own weapon stays put away until he runs on: dying, healing or the level's end
    // there must not bring it back into his hands on the gun.
    if (player::IsManningGun(state)) {
        _isAtGun = true;
    } else if (state == CharacterState::Running) {
        _isAtGun = false;
    }
    viewController->primarySlot->GetObject().SetActive(!_isAtGun);
    float fieldOfView = CoverFieldOfView;
    if (state == CharacterState::Idle || state == CharacterState::Aim) {
        // A rifle narrows the view to 25 degrees and any other type to 10; outside Idle and Aim it
        // is 55.
        fieldOfView = weapon->type == WeaponType::Rifle ? RifleFieldOfView : ScopeFieldOfView;
    }
    _zoom.Kill();
    // Starts from the present angle, so a change in mid-zoom does not jump: left at 40 on the way
    // to 25, it goes from 40 back to 55. The old tween is killed first because both would write
    // the same field.
    _zoom = TweenValue(this, aimCamera->fieldOfView, fieldOfView, ZoomDuration,
                       [this](float degrees) { aimCamera->fieldOfView = degrees; });
}

}  // namespace game::weapons
