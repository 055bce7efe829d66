/*
 * Carries a throw from the button press to the landing. StartGrenadeThrowProcess takes aim and
 * plays the soldier's animation, the animation's event calls ThrowGrenade, and the spawned
 * grenade's callback ends the throw. `_isInHand` holds from press to release and
 * `_isGrenadeActive` from press to landing; leaving the Grenade state while the grenade is in hand
 * cancels the throw and refunds it. Where the stance calls for it, the weapon changes hands at the
 * press and back after the release.
 */
#include "combat/consumables/grenade_controller.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "combat/agents/soldier_controller.h"
#include "combat/agents/soldier_view.h"
#include "combat/consumables/grenade.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/player/player_controller.h"
#include "combat/player/walk_effect_handler.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/animation/animator.h"
#include "platform/particles/ribbons.h"
#include "platform/render/camera.h"
#include "shell/audio/sound_manager.h"

namespace game::consumables {

using player::CharacterState;

REGISTER_COMPONENT(GrenadeController);

namespace {
constexpr float HandRestoreDelay = 1;
}

void GrenadeController::Describe(Fields& fields) {
    fields.Child("playerController", playerController, "Player");
    fields.Require("grenadeTemplate", grenadeTemplate);
    fields.Require("heightCurve", heightCurve);
    fields.Add("pathResolution", pathResolution);
    fields.Add("debugLine", debugLine);
    fields.Add("drawGrenadeMovementPath", drawGrenadeMovementPath);
    fields.Add("angleThreshold", angleThreshold);
    fields.Require("minDistance", minDistance);
    fields.Require("maxDistance", maxDistance);
    fields.Require("minHeight", minHeight);
    fields.Require("maxHeight", maxHeight);
    fields.Shared("currentCover", currentCover);
    fields.Shared("isGrenadeTargetAvailable", isGrenadeTargetAvailable);
    fields.Shared("grenadeAmount", grenadeAmount);
    fields.Shared("characterState", characterState);
}

void GrenadeController::OnCreate() {
    // A second controller destroys its object and returns before it listens to anything.
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
    // ThrowGrenade leaves the Grenade state too, but it has cleared `_isInHand` by then, so
    // CancelThrow does nothing.
    characterState->OnChanged.Listen(this, [this](CharacterState state) {
        if (state != CharacterState::Grenade) CancelThrow();
    });
}

void GrenadeController::OnStart() {
    auto* events =
        playerController->soldierController->CurrentSoldier().GetInChildren<player::AnimationEventBroadcaster>();
    events->onGrenadeThrow.Listen(this, &GrenadeController::ThrowGrenade);
}

std::optional<Vec3> GrenadeController::TryGetTarget() const {
    const Object& eye = Camera::Main()->GetObject();
    std::optional<Vec3> target;
    // The threshold is a cosine, not an angle in degrees: 0.9 admits heads within about 26 degrees
    // of the view's centre. The floor of 0 rules out those behind the camera.
    float best = std::max(angleThreshold, 0.0F);
    for (const auto& enemy : levels::LevelController::Instance()->GetStepController().CurrentStep()->Targets()) {
        if (!enemy) continue;
        const Vec3 head = enemy->viewReceiver->headPoint->Position();
        const float cosine = Normalized(eye.InverseTransformPoint(head)).z;
        // Each head that passes raises the bar for the next, so the winner is the one closest to
        // the centre of the view, however far away it is.
        if (cosine < best) continue;
        best = cosine;
        target = head;
    }
    return target;
}

void GrenadeController::StartGrenadeThrowProcess() {
    // Kept for the release, in case no enemy can be aimed at by then. If there is none now either,
    // the earlier target stays.
    _pressTarget = TryGetTarget().value_or(_pressTarget);
    // Both flags go up before the state changes, so whoever listens to that change already finds
    // the throw active.
    _isGrenadeActive = _isInHand = true;
    characterState->Set(CharacterState::Grenade);
    playerController->soldierController->CurrentSoldier().animator->SetTrigger("grenade");

    // The last throw's hand switch may still be waiting for its delay. It is undone first, because
    // SwitchWeaponHand toggles and a second switch on top would cancel the first.
    RestoreHand();
    // True when just one of the two holds: a high left cover or a low right one switches the
    // weapon, a high right or a low left one does not.
    _isHandSwitched = currentCover->Get().isHigh != currentCover->Get().isRight;
    if (_isHandSwitched) playerController->weaponController->SwitchWeaponHand();
}

void GrenadeController::RestoreHand() {
    _handRestore.Kill();
    // Clearing the flag while reading it makes a repeated call harmless.
    if (std::exchange(_isHandSwitched, false)) playerController->weaponController->SwitchWeaponHand();
}

void GrenadeController::CancelThrow() {
    if (!std::exchange(_isInHand, false)) return;
    _isGrenadeActive = false;
    // Makes up for the one that the grenade button took at the press.
    grenadeAmount->Add(1);
    RestoreHand();
}

void GrenadeController::ThrowGrenade() {
    // The animation's event may still come after a cancel, and must not throw a grenade that was
    // given back.
    if (!std::exchange(_isInHand, false)) return;
    // Aims again, since enemies may have moved or died since the press.
    const std::optional<Vec3> target = TryGetTarget();
    isGrenadeTargetAvailable->Set(target.has_value());
    const Vec3 start = StartPoint();
    const std::vector<Vec3> path = CalculatePath(start, target.value_or(_pressTarget));
    if (debugLine && drawGrenadeMovementPath) debugLine->points = path;

    audio::SoundManager::PlaySoundEffect(SOUND_KEY("grenade_throw"));
    _handRestore = DelayedCall(this, HandRestoreDelay, [this] { RestoreHand(); });
    Object* grenade = Instantiate(grenadeTemplate, start, NoRotation, &GetObject());
    grenade->Get<Grenade>()->Init(path, {this, [this] { _isGrenadeActive = false; }});
    characterState->Set(CharacterState::Cover);
}

Vec3 GrenadeController::StartPoint() const {
    const agents::SoldierItem& body = playerController->soldierController->CurrentSoldier();
    // The left hand throws only from a high right cover; the other three stances use the usual
    // pivot.
    const bool isLeftHanded = currentCover->Get().isHigh && currentCover->Get().isRight;
    return (isLeftHanded ? body.leftHandGrenadePivot : body.grenadePivot)->Position();
}

std::vector<Vec3> GrenadeController::CalculatePath(Vec3 start, Vec3 target) const {
    // The arc's height follows the distance: with limits of 5 and 25, a throw of 15 gets the
    // height midway between `minHeight` and `maxHeight`.
    const float height = Lerp(minHeight, maxHeight, InverseLerp(minDistance, maxDistance, Distance(start, target)));
    std::vector<Vec3> path;
    for (int i = 0; i < pathResolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pathResolution);
        // A point on the straight line to the target, lifted by the curve's value at `t` times the
        // height.
        path.push_back(Lerp(start, target, t) + WorldUp * heightCurve.Evaluate(t) * height);
    }
    return path;
}

}  // namespace game::consumables
