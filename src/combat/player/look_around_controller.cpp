#include "combat/player/look_around_controller.h"

#include "combat/player/aim_drag.h"
#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_controller.h"

namespace game::player {

REGISTER_COMPONENT(LookAroundController);

namespace {
/// Less than this is left to add up.
constexpr float ShortestDrag = 0.1F;
}  // namespace

void LookAroundController::Describe(Fields& fields) {
    fields.Shared("characterState", characterState);
    fields.Shared("currentWeaponType", currentWeaponType);
    fields.Shared("coverAimSpeedVariable", coverAimSpeedVariable, "coverAimSpeed");
    fields.Shared("smgAimSpeedVariable", smgAimSpeedVariable, "smgAimSpeed");
    fields.Shared("sniperAimSpeedVariable", sniperAimSpeedVariable, "sniperAimSpeed");
    fields.Shared("stabilityPercent", stabilityPercent);
    fields.Shared("angleLimits", angleLimits);
    fields.Shared("isTouching", isTouching);
    fields.Shared("isTouchDown", isTouchDown);
    fields.Shared("mousePosition", mousePosition);
    fields.Child("weaponController", weaponController, ".");
    fields.Child("cameraPivot", cameraPivot);
    fields.Child("stepCamera", stepCamera);
}

void LookAroundController::OnStart() {
    characterState->OnChanged.Listen(this, &LookAroundController::OnPlayerStateChanged);
}

void LookAroundController::OnPlayerStateChanged(CharacterState state) {
    _lastMousePosition = mousePosition->Get();
    // A kick lands with a drag. A sniper fires as the finger lets go, so his kick would jerk the next aim's first drag.
    if (state == CharacterState::Aim) {
        if (weapons::PlayerFireController* gun = weaponController->CurrentFireController()) gun->FireInBuffers = 0;
    }
    if (state == CharacterState::Running) cameraPivot->SetLocalRotation(NoRotation);
}

float LookAroundController::AimSpeed() const {
    if (characterState->Get() != CharacterState::Aim) return coverAimSpeedVariable->Get();
    return (currentWeaponType->Get() == weapons::WeaponType::Sniper ? sniperAimSpeedVariable : smgAimSpeedVariable)
        ->Get();
}

float LookAroundController::DegreesPerUnit() const {
    return AimSpeed() / 100 * AimResponse / ReferenceFrameRate;
}

void LookAroundController::Update() {
    const bool isAiming = characterState->Get() == CharacterState::Aim;
    if (!isTouching->Get() || (!isAiming && characterState->Get() != CharacterState::Cover)) return;

    const Vec2 finger = mousePosition->Get();
    if (isTouchDown->Get() || Time::Delta() <= 0) {
        _lastMousePosition = finger;
        return;
    }
    const Vec2 drag = finger - _lastMousePosition;
    if (Length(drag) < ShortestDrag) return;

    const float frames = Time::Delta() * ReferenceFrameRate;
    Vec2 rate = Vec2(drag.x, -drag.y) / frames;
    const Vec2 last = _lastMousePosition;
    _lastMousePosition = isAiming ? ClampInsideBand(finger) : finger;
    if (_lastMousePosition != finger) {
        // A finger resting in the band steps the view by its depth once per frame of the reference rate, so only the
        // part of the drag that moved the clamped point is a speed; the depth counts for each reference frame gone by.
        const Vec2 moved = _lastMousePosition - last;
        const Vec2 depth = finger - _lastMousePosition;
        rate = LimitEdgeStep(Vec2(moved.x, -moved.y) / frames + Vec2(depth.x, -depth.y) * (ReferenceFrames() / frames));
    }

    // The kick goes into the same blend as the drag, whose share grows with the frame: taken per frame of the
    // reference rate, a shot kicks the view as far at any frame rate.
    const Vec2 kick = weaponController->CurrentFireController()->TakeRecoil() * (1 - Clamp01(stabilityPercent->Get())) /
                      ReferenceFrames();
    TurnWithinLimits(*cameraPivot, rate * AimSpeed() / 100.0F + kick, stepCamera->Forward(), angleLimits->Get());
}

}  // namespace game::player
