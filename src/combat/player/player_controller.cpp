/*
 * Drives the soldier by his shared character state: OnPlayerStateChanged answers a change by
 * switching cameras and starting routines, and those routines set the next state in turn. A level
 * step sends him Running, arrival brings Cover, and Aim starts a routine that fires, ducks through
 * BackCover and ends in Cover again. A new run or a reset stops the routines on this component, so
 * that one cut off cannot set a state later.
 */
#include "combat/player/player_controller.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/sub_step.h"
#include "combat/agents/soldier_controller.h"
#include "combat/agents/soldier_system.h"
#include "combat/agents/soldier_view.h"
#include "combat/hits/damage_receiver.h"
#include "combat/player/fire_behaviour.h"
#include "combat/player/movement_controller.h"
#include "combat/player/spot_controller.h"
#include "combat/weapons/fire_rate_calculator.h"
#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/camera/virtual_camera.h"
#include "shell/audio/sound_manager.h"
#include "shell/level_flow/time_manager.h"

namespace game::player {

REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float DuckDuration = 0.5F;
/// He stays up for a moment after the last round of a magazine.
constexpr float EmptyMagazinePause = 0.3F;
/// How long a sniper watches his shot through the scope, ready for another.
constexpr float SniperLinger = 1.05F;

}  // namespace

void PlayerController::Describe(Fields& fields) {
    fields.Shared("characterState", characterState);
    fields.Shared("isTouching", isTouching);
    fields.Shared("fireRateCalculator", fireRateCalculator);
    fields.Shared("coverModelVariable", coverModelVariable, "currentCover");
    fields.Shared("alarm", alarm);
    fields.Shared("isAlive", isAlive);
    fields.Shared("isBulletTime", isBulletTime);
    fields.Shared("bulletCount", bulletCount);
    fields.Shared("basePlayerHealth", basePlayerHealth, "playerBaseHealth");
    fields.Shared("playerHealth", playerHealth);
    fields.Shared("levelCreateEvent", levelCreateEvent);
    fields.Shared("levelCompletedEvent", levelCompletedEvent);
    fields.Shared("restartEvent", restartEvent);
    fields.Child("damageReceiver", damageReceiver, ".");
    fields.Child("spotController", spotController, ".");
    fields.Child("weaponController", weaponController, ".");
    fields.Child("soldierController", soldierController, ".");
    fields.Child("movementController", movementController, ".");
    fields.Child("farCamera", farCamera);
    fields.Child("aimCamera", aimCamera);
    fields.Child("stepCamera", stepCamera);
    fields.Child("stepCameraFollowPivot", stepCameraFollowPivot);
    fields.Child("stepCameraAimPivot", stepCameraAimPivot);
    fields.Add("takeAimPoseDuration", takeAimPoseDuration);
}

void PlayerController::OnCreate() {
    BecomeInstance();
    isAlive->Set(true);
    // Before the HUD listens: what a sturdier agent had left in the last level must not show as a wound in this one.
    const auto& soldiers = Asset<agents::SoldierSystem>();
    playerHealth->Set(soldiers.GetStats(soldiers.currentSoldierKey->Get()).health);
    levelCreateEvent->Listen(this, &PlayerController::OnCreateLevel);
    levelCompletedEvent->Listen(this, &PlayerController::ResetStates);
    restartEvent->Listen(this, &PlayerController::OnRestartLevel);
    characterState->OnChanged.Listen(this, &PlayerController::OnPlayerStateChanged);
    // EnterCover clears the camera's own pivots, so they are kept here for EnterRunning to put
    // back.
    _farCameraFollowPivot = farCamera->follow;
    _farCameraLookAtPivot = farCamera->lookAt;
}

void PlayerController::SetSpawnPosition(const Object& spawnPoint, levels::LevelController& targetLevel) {
    GetObject().SetPose(spawnPoint.Position(), spawnPoint.Rotation());
    farCamera->Snap();
    weaponController->SetCarriedWeapon(targetLevel.WeaponToUse);
    targetLevel.OnStepStarted.Listen(this, &PlayerController::OnStepStarted);
}

void PlayerController::OnCreateLevel() {
    isAlive->Set(true);
    soldierController->CreateLevel();
    spotController->DisableSpot();
    playerHealth->Set(basePlayerHealth->Get());
}

void PlayerController::OnRestartLevel() {
    stepCamera->SetEnabled(false);
    playerHealth->Set(basePlayerHealth->Get());
    soldierController->IdleState();
    ResetStates();
}

// Leaves him Idle and not alive until OnCreateLevel sets isAlive again. StopAllRoutines does not
// reach a Heal, which runs on another component and clears damageProf only at its own end, so the
// flag is cleared here.
void PlayerController::ResetStates() {
    alarm->Set(false);
    isAlive->Set(false);
    characterState->Set(CharacterState::Idle);
    damageReceiver->damageProf = false;
    soldierController->ResetStates();
    StopAllRoutines();
}

Vec3 PlayerController::HeadPosition() const {
    return soldierController->CurrentSoldier().headPivot->Position();
}

// He takes cover only at the step's target substep and while the step is not completed. Otherwise
// he ends the route still Running, ready to be sent on.
void PlayerController::OnStepStarted(levels::LevelStep* step) {
    const bool hasEnemiesThere = step->CurrentSubStep() == step->GetTargetSubstep() && !step->IsCompleted();
    MoveToCover(*step->CurrentSubStep()->movementPoints, hasEnemiesThere);
}

// Routines go first, or an aim routine begun at the last cover could go on firing during the run.
// The route is handed over before the state becomes Running, the state in which MovementController
// follows it.
void PlayerController::MoveToCover(const enemies::PointContainer& pointContainer, bool shouldSwitchToCover) {
    StopAllRoutines();
    movementController->Run(pointContainer, coverModelVariable->Get().runSpeed, shouldSwitchToCover);
    soldierController->RunAnimationState(coverModelVariable->Get());
    characterState->Set(CharacterState::Running);
}

void PlayerController::OnPlayerStateChanged(CharacterState state) {
    // The earlier state tells an arrival from a duck: Running to Cover resets the aim camera's
    // pose, BackCover to Cover leaves it alone.
    const CharacterState previous = std::exchange(_lastCharacterState, state);
    switch (state) {
        case CharacterState::Idle: aimCamera->SetEnabled(false); break;
        case CharacterState::Running: EnterRunning(); break;
        case CharacterState::BackCover: spotController->DisableSpot(); break;
        case CharacterState::Cover: EnterCover(previous == CharacterState::Running); break;
        case CharacterState::Aim:
            spotController->EnableSpot();
            FiringCoroutine = StartRoutine(AimCoroutine());
            break;
        case CharacterState::MachineGunIdle:
            aimCamera->SetEnabled(false);
            spotController->EnableSpot();
            soldierController->IdleState();
            break;
        default: break;
    }
}

// Undoes what EnterCover did to the cameras: the aim camera lets go of its pivots, and the far
// camera gets back the two kept in OnCreate.
void PlayerController::EnterRunning() {
    spotController->DisableSpot();
    aimCamera->SetEnabled(false);
    aimCamera->follow = aimCamera->lookAt = nullptr;
    farCamera->follow = _farCameraFollowPivot;
    farCamera->lookAt = _farCameraLookAtPivot;
    farCamera->SetEnabled(true);
}

void PlayerController::EnterCover(bool hasJustArrived) {
    farCamera->SetEnabled(false);
    farCamera->follow = farCamera->lookAt = nullptr;
    soldierController->SetSpeedKey(0);

    const level_flow::CoverModel& cover = coverModelVariable->Get();
    const Vec3 offset = soldierController->CurrentSoldier().CameraOffset(cover.isRight);
    stepCameraFollowPivot->SetLocalPosition(offset + cover.coverCameraFollowPosition);
    stepCameraAimPivot->SetLocalPosition(offset + cover.coverCameraAimPosition);
    if (hasJustArrived) {
        // On arrival the aim camera starts from the resting view of the new cover rather than from
        // where it was at the last one.
        aimCamera->GetObject().SetPose(stepCamera->GetObject().Position(), stepCamera->GetObject().Rotation());
    }
    aimCamera->follow = stepCameraFollowPivot;
    aimCamera->lookAt = stepCameraAimPivot;
    aimCamera->SetEnabled(true);
    StartRoutine(CoverCoroutine());
}

// Waits a frame, so that the change to Cover is over before the state changes again. The state is
// checked after the wait, as he may have left Cover by then.
Routine PlayerController::CoverCoroutine() {
    co_await NextFrame();
    if (coverModelVariable->Get().isMachinegun && characterState->Get() == CharacterState::Cover) {
        characterState->Set(CharacterState::MachineGunIdle);
    }
}

// Passes through BackCover for half a second before Cover. A caller that awaits it goes on after
// the duck whatever the state has become, and has to check it if that matters.
Routine PlayerController::BackToCover() {
    soldierController->BackToCoverState();
    characterState->Set(CharacterState::BackCover);
    co_await Seconds(DuckDuration);
    // Run from another component's routine, this is not stopped by a run or a death that began meanwhile.
    if (characterState->Get() == CharacterState::BackCover) characterState->Set(CharacterState::Cover);
}

// One lean out of cover. The touch is checked only after takeAimPoseDuration, so at 0.3 seconds a
// tap of 0.2 leads to a duck without a shot. The reload comes after the duck, and only with an
// empty magazine.
Routine PlayerController::AimCoroutine() {
    soldierController->AimState();
    co_await Seconds(takeAimPoseDuration);
    if (isTouching->Get()) co_await KeepFiring();
    co_await BackToCover();
    if (bulletCount->Get() <= 0) ReloadWeapon();
}

// Fires round by round while the finger is down, at the weapon's rate. It ends when the behaviour
// gives up, bullet time is on after a shot, the magazine is empty, or the finger is still up once
// the linger has run out.
Routine PlayerController::KeepFiring() {
    double stopAimTime = 0;
    double nextShotTime = -std::numeric_limits<double>::infinity();
    do {
        FireBehaviour& behaviour = *weaponController->CurrentFireController()->customFireBehaviour;
        co_await Until([&behaviour] { return behaviour.Decide() != FireDecision::Wait; });
        if (behaviour.Decide() == FireDecision::GiveUp) co_return;

        if (level_flow::TimeManager::IsLocked()) {
            // The finger that came down as a sniper lingered was tapping the pause button. No shot leaves under the
            // pause page, whatever is tapped on it.
            co_await Until([] { return !level_flow::TimeManager::IsLocked(); });
        } else {
            weaponController->Fire();
            // In bullet time the aim camera goes off and firing ends at once, so AimCoroutine
            // ducks him without waiting out the interval to the next shot.
            if (isBulletTime->Get()) {
                aimCamera->SetEnabled(false);
                co_return;
            }
            if (bulletCount->Get() <= 0) {
                co_await Seconds(EmptyMagazinePause);
                co_return;
            }

            const weapons::WeaponModel& weapon = *weaponController->PrimaryWeaponModel();
            // Counted from the shot, not from the end of the interval: with 0.8 seconds between
            // rounds, a sniper has 0.25 left to watch after the wait below. Other weapons get no
            // linger, and he ducks after that wait if the finger is up.
            stopAimTime = Time::PreciseNow() + (weapon.type == weapons::WeaponType::Sniper ? SniperLinger : 0);
            nextShotTime = weapons::PacedShotTime(nextShotTime) + fireRateCalculator->GetWeaponFireRate(weapon.key);
            co_await Seconds(static_cast<float>(nextShotTime - Time::PreciseNow()));
        }
        co_await Until([this, stopAimTime] { return isTouching->Get() || Time::PreciseNow() >= stopAimTime; });
    } while (isTouching->Get());
}

void PlayerController::ReloadWeapon() {
    soldierController->ReloadState();
    const bool isSniper = weaponController->PrimaryWeaponModel()->type == weapons::WeaponType::Sniper;
    audio::SoundManager::PlaySoundEffect(isSniper ? SOUND_KEY("player_reload_sniper") : SOUND_KEY("player_reload_smg"));
}

}  // namespace game::player
