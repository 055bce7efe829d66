/*
 * Runs the attack of an enemy who leans out, sweeps a flame from side to side and ducks again. The
 * shooting routine swings the aim onto the player, lights the flame, lets Sweep move it and deal
 * the damage, then puts it out. Since that routine can be cut off at any wait, Reset and OnDestroy
 * put the flame out as well.
 */
#include "combat/enemies/flamethrower_enemy_controller.h"

#include "combat/hits/damage_receiver.h"
#include "combat/player/player_controller.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "shell/audio/sound_controller.h"
#include "shell/audio/sound_manager.h"

namespace game::enemies {
namespace {

constexpr std::string_view FlameSound = SOUND_KEY("flame_loop");
constexpr float AimAboveHead = 0.5F;

}  // namespace

using player::PlayerController;

REGISTER_COMPONENT(FlamethrowerEnemyController);

void FlamethrowerEnemyController::Describe(Fields& fields) {
    EnemyAttackController::Describe(fields);
    fields.Child("flameParticle", flameParticle, "Flame");
    fields.Child("throwerCollider", throwerCollider, "Thrower");
    fields.Child("aimTransform", aimTransform, "AimPoint");
    fields.Add("damageTickRate", damageTickRate);
    fields.Add("sprayAngleLimit", sprayAngleLimit);
    fields.Add("rotationSpeed", rotationSpeed);
}

void FlamethrowerEnemyController::OnDestroy() {
    PutOut();
}

void FlamethrowerEnemyController::OnStateChange(AIState state) {
    // Set on entering the state and not with each burst, unlike the rifleman, who sets it as he
    // leans out.
    if (state == AIState::Shooting || state == AIState::Frozen) aimState->Set(true);
    EnemyAttackController::OnStateChange(state);
}

void FlamethrowerEnemyController::Reset() {
    PutOut();
    // Only a dead man loses the collider; one who is reset alive keeps it.
    if (health->Get() <= 0) throwerCollider->SetEnabled(false);
    EnemyAttackController::Reset();
}

void FlamethrowerEnemyController::Light() {
    // Flame and sound are checked separately, since either may still be running when the other has
    // ended.
    if (!flameParticle->IsPlaying()) flameParticle->Play();
    // A flame that ice left burning still has its sound.
    if (!_roar || _roar->IsStopping()) _roar = audio::SoundManager::PlaySoundEffect(FlameSound);
    _isBurning = true;
}

void FlamethrowerEnemyController::PutOut() {
    // Does its work once for each Light, so the end of a burst, Reset and OnDestroy may all call
    // it in any order.
    if (!std::exchange(_isBurning, false)) return;
    flameParticle->Stop();
    if (_roar) _roar->Stop();
}

std::optional<Vec3> FlamethrowerEnemyController::PlayerAimPoint() {
    const auto* player = PlayerController::Instance();
    if (!player) return std::nullopt;
    return player->HeadPosition() + WorldUp * AimAboveHead;
}

void FlamethrowerEnemyController::AimAtPlayer() {
    if (const auto point = PlayerAimPoint()) aimTransform->SetPosition(*point);
}

// Does not end on arrival: once the time is up it keeps the aim on the player until it is stopped
// or there is no player.
Routine FlamethrowerEnemyController::SwingRoundToPlayer(float seconds) {
    const Vec3 from = aimTransform->Position();
    const double start = Time::PreciseNow();
    while (true) {
        const auto point = PlayerAimPoint();
        if (!point) co_return;
        const auto share = static_cast<float>(Clamp01((Time::PreciseNow() - start) / seconds));
        // Mixes from the fixed start to where the player is now. Halfway through the time the aim
        // is halfway there, and at a share of 1 it is on him even if he moved.
        aimTransform->SetPosition(Mix(from, *point, Eased(Ease::InOutSine, share)));
        co_await NextFrame();
    }
}

Routine FlamethrowerEnemyController::ShootingCoroutine() {
    TweenRotate(_enemyAI, GetObject(), FacingPlayer(), SettleSeconds);
    co_await Seconds(SettleSeconds);
    AimAtPlayer();
    while (true) {
        // Each pass gives up at least one frame, even when the hesitation drawn is 0 and the loop
        // starts over after following the player.
        co_await NextFrame();
        co_await Seconds(GameRandom().Range(0.0F, MaxHesitation));
        // Asked only here, so a lock set during a burst does not cut that burst short.
        co_await While([this] { return AimLock; });
        if (ShouldFollowRunningPlayer()) {
            co_await FollowRunningPlayer();
            continue;
        }
        Body().SetBool("aim", true);
        // His aim is still where his last burst ended, and the player may have run on to another cover since: taking
        // aim as the burst starts would turn his whole upper body in one frame.
        const RoutineHandle swing = StartRoutine(SwingRoundToPlayer(LeanOutSeconds));
        co_await Seconds(LeanOutSeconds);
        // Must come before Sweep, as both would otherwise set the aim point in the same frames.
        swing.Stop();
        Light();
        CountAttack();
        co_await Sweep();

        Body().SetBool("aim", false);
        PutOut();
        co_await Seconds(DuckSeconds);
        // Waits until he has ducked and the flame is out, so that he does not set off in the
        // middle of a burst.
        ChangeCoverIfDue();
        co_await Seconds(Config().coverInWaitDuration);
    }
}

Routine FlamethrowerEnemyController::Sweep() {
    AimAtPlayer();
    // Taken once for the burst: the sweep stays centred on where the player was when it began and
    // does not follow him.
    const Vec3 direction = aimTransform->Position() - GetObject().Position();
    const double start = Time::PreciseNow();
    float tick = 0, turns = 0;
    while (Time::PreciseNow() - start < Config().coverOffWaitDuration) {
        // With a limit of 10 and one sweep, the angle goes from 0 to 10 at a quarter of the burst,
        // back through 0 at half, to -10 at three quarters and ends at 0.
        const Quat swing = AngleAxis(sprayAngleLimit * std::sin(turns * 2 * Pi), WorldUp);
        aimTransform->SetPosition(GetObject().Position() + swing * direction);
        // Dividing by the length of the burst keeps the number of sweeps the same however long it
        // lasts.
        turns += Time::Delta() / Config().coverOffWaitDuration * rotationSpeed;

        // Starts over as soon as the player stops aiming, and with each burst. At the default of
        // 0.5, aiming for 0.4 seconds costs nothing and 1.2 seconds burn him twice.
        tick = playerState->Get() == player::CharacterState::Aim ? tick + Time::Delta() : 0;
        if (const auto* player = PlayerController::Instance(); player && tick >= damageTickRate) {
            tick = 0;
            // An elemental hit is not deflected, so damageProf does not help against the flame.
            player->damageReceiver->ElementalHit(Config().damage);
        }
        co_await NextFrame();
    }
}

}  // namespace game::enemies
