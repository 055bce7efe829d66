/*
 * Ties an enemy's attack loop to the state of his AI: entering Shooting starts the coroutine that
 * a subclass supplies, and moving, blocking, falling or freezing kills it. CountAttack and a wound
 * both ask for a change of cover through ResetCoverStatus, which raises _canChangeCover, and
 * ChangeCoverIfDue spends that request on one move. OnStart hooks up the health, the AI and the
 * end of the level, and Reset undoes all three.
 */
#include "combat/enemies/enemy_attack_controller.h"

#include "combat/player/player_controller.h"
#include "platform/animation/animator.h"

namespace game::enemies {
namespace {

constexpr float MinFollowDelay = 0.5F;
constexpr float MaxFollowDelay = 2;

}  // namespace

void EnemyAttackController::Describe(Fields& fields) {
    fields.Shared("health", health, "local:health");
    fields.Shared("aimState", aimState, "local:aimState");
    fields.Shared("playerState", playerState, "characterState");
    fields.Shared("levelCompletedEvent", levelCompletedEvent);
}

void EnemyAttackController::OnStart() {
    _enemyAI = Get<EnemyAIController>();
    _configSource = Get<EnemyConfigSource>();
    health->OnChanged.Listen(this, &EnemyAttackController::OnHealthChange);
    _enemyAI->OnStateChange.Listen(this, &EnemyAttackController::OnStateChange);
    levelCompletedEvent->Listen(this, &EnemyAttackController::Reset);
}

void EnemyAttackController::Reset() {
    KillAllCoroutines();
    health->OnChanged.Remove(this);
    if (_enemyAI) _enemyAI->OnStateChange.Remove(this);
    levelCompletedEvent->Remove(this);
}

void EnemyAttackController::OnStateChange(AIState state) {
    switch (state) {
        case AIState::Shooting:
            Body().SetEnabled(true);
            StartRoutine(ShootingCoroutine());
            break;
        case AIState::MoveToCover:
            KillAllCoroutines();
            aimState->Set(false);
            Body().SetEnabled(true);
            break;
        case AIState::Block:
        case AIState::Falling:
            KillAllCoroutines();
            // An interrupted enemy starts counting his attacks from zero again, while MoveToCover
            // leaves the count as it stands.
            _shootCounter = 0;
            Body().SetBool("aim", false);
            aimState->Set(false);
            break;
        case AIState::Frozen:
            KillAllCoroutines();
            // Shooting and MoveToCover are the cases that switch the animator on again.
            Body().SetEnabled(false);
            break;
        case AIState::Stable:
        case AIState::Warning:
        case AIState::GoToCheck: break;
    }
}

void EnemyAttackController::OnHealthChange(int value) {
    // Reset also removes this listener, so a later change of health cannot bring him back into the
    // fight.
    if (value <= 0) return Reset();
    // Once a change is pending, further wounds leave the counter alone. With a limit of 3 and two
    // attacks counted, a wound asks for the move at once and puts the count back to 0.
    if (_enemyAI->State() == AIState::Shooting && !_canChangeCover) ResetCoverStatus();
}

void EnemyAttackController::ResetCoverStatus() {
    _shootCounter = 0;
    _canChangeCover = true;
}

Animator& EnemyAttackController::Body() const {
    return *_enemyAI->animator;
}

Quat EnemyAttackController::FacingPlayer() const {
    const auto* player = player::PlayerController::Instance();
    // Without a player he keeps the rotation he has.
    if (!player) return GetObject().Rotation();
    // Projecting onto the ground plane drops the difference in height, so a player on a roof turns
    // him but does not tilt him.
    return LookRotation(ProjectOnPlane(player->GetObject().Position() - GetObject().Position(), WorldUp));
}

bool EnemyAttackController::ShouldFollowRunningPlayer() const {
    // NeverSwap counts here too: an enemy who may not swap covers does not run after the player.
    return playerState->Get() == player::CharacterState::Running &&
           Config().coverSwapShootLimit != EnemyConfig::NeverSwap;
}

Routine EnemyAttackController::FollowRunningPlayer() {
    // The wait is drawn anew for each call, between 0.5 and 2 seconds, so enemies who react to the
    // same run do not all set off together.
    co_await Seconds(GameRandom().Range(MinFollowDelay, MaxFollowDelay));
    _enemyAI->MoveToNextCover();
}

void EnemyAttackController::CountAttack() {
    const int limit = Config().coverSwapShootLimit;
    // With a limit of 3, the counter goes 1, 2, 3, and the third attack raises the request and
    // zeroes the counter. NeverSwap is -1, which any count reaches, so it has to be ruled out
    // separately.
    if (++_shootCounter >= limit && limit != EnemyConfig::NeverSwap) ResetCoverStatus();
}

void EnemyAttackController::ChangeCoverIfDue() {
    // The flag is cleared before the move begins, so one request gives one move.
    if (std::exchange(_canChangeCover, false)) _enemyAI->MoveToNextCover();
}

}  // namespace game::enemies
