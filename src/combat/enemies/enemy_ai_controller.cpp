/*
 * Drives an enemy through his states with routines that all run on this component. Once his step
 * begins he looks about at intervals; seeing the player or a dead comrade leads through a gauge to
 * the shared alarm. The alarm, whoever raised it, stops those routines and sends him along his
 * list of covers, ending in Shooting. Listeners of OnStateChange, such as his patrol, follow
 * along. Since stopping the routines can cut a run anywhere, what must outlast it is kept in
 * fields.
 */
#include "combat/enemies/enemy_ai_controller.h"

#include "campaign/levels/level_step.h"
#include "combat/enemies/battle_cues.h"
#include "combat/enemies/detection_effect.h"
#include "combat/enemies/enemy_config.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_patrol_behaviour.h"
#include "combat/enemies/enemy_view_controller.h"
#include "combat/enemies/navigation_mover.h"
#include "combat/enemies/point_container.h"
#include "combat/player/player_controller.h"
#include "platform/animation/animator.h"

namespace game::enemies {
namespace {

constexpr float WarningDelay = 0.5F;
constexpr float WarningTurnSeconds = 0.5F;
constexpr float BodyCheckDelay = 0.25F;
constexpr float BodyCheckGaugeSeconds = 2.8F;
constexpr float BodyCheckGap = 0.5F;

}  // namespace

using player::PlayerController;

REGISTER_COMPONENT(EnemyAIController);

void EnemyAIController::Describe(Fields& fields) {
    fields.Child("enemyViewController", enemyViewController, ".");
    fields.Child("animator", animator, ".");
    fields.Add("coverPoints", coverPoints);
    fields.Add("checkInterval", checkInterval);
    fields.Add("moveToCoverBlock", moveToCoverBlock);
    fields.Shared("health", health, "local:health");
    fields.Shared("detectionDuration", detectionDuration);
    fields.Shared("alarm", alarm);
    fields.Shared("levelCompletedEvent", levelCompletedEvent);
}

EnemyPatrolBehaviour* EnemyAIController::PatrolBehaviourController() const {
    return Get<EnemyPatrolBehaviour>();
}

NavigationMover* EnemyAIController::MovementController() const {
    return Get<NavigationMover>();
}

void EnemyAIController::OnStart() {
    _configSource = Get<EnemyConfigSource>();
    _movement = Get<IMoveable>();
    _detectionEffect = GetInChildren<DetectionEffect>(true);
    health->OnChanged.Listen(this, &EnemyAIController::OnHealthChange);
    levelCompletedEvent->Listen(this, &EnemyAIController::Reset);
    if (EnemyPatrolBehaviour* patrol = PatrolBehaviourController()) {
        OnStateChange.Listen(patrol, [patrol](AIState state) {
            if (state != AIState::Stable) patrol->Stop();
        });
    }
    if (NavigationMover* mover = MovementController()) {
        mover->onSpeedChange.Listen(this, [this](float speed) { animator->SetFloat("speed", speed); });
    }
    // Must come last: if the step has already begun, OnStepBegin runs at once and uses the fields
    // set above.
    WhenStepBegins(*this, [this] { OnStepBegin(); });
}

void EnemyAIController::OnStepBegin() {
    // He may have been killed before his step began; OnHealthChange then left him disabled.
    if (!IsEnabled()) return;
    alarm->OnChanged.Listen(this, &EnemyAIController::OnAlarmStateChange);
    // The listener hears only changes, so an alarm that is already on is handled here. This comes
    // before the two routines below, which its StopAllRoutines would otherwise end.
    OnAlarmStateChange(alarm->Get());
    health->OnChangedFrom.Listen(this, &EnemyAIController::OnHealthChangeFrom);
    StartRoutine(NoteComrades());
    StartRoutine(DetectCoroutine());
}

void EnemyAIController::OnAlarmStateChange(bool isOn) {
    if (!isOn) return;
    if (_detectionEffect) _detectionEffect->Hide();
    // Ends the watch, a warning or a walk to a body. It has to precede StartMoveToCover, whose
    // routine it would stop as well.
    StopAllRoutines();
    animator->SetBool("alarm", true);
    StartMoveToCover();
}

void EnemyAIController::OnHealthChange(int value) {
    if (value > 0 || !IsEnabled()) return;
    SetEnabled(false);
    StopAllRoutines();
    // Among these are the turn towards the player and the climb to a perch, which would go on
    // moving a dead man.
    KillTweens(this);
    animator->SetEnabled(false);
}

void EnemyAIController::OnHealthChangeFrom(int old, int value) {
    if (value >= old) return;
    if (value > 0) return RaiseAlarmForWound(GetObject(), *health);
    Reset();
    _movement->Stop();
    Destroy();
}

void EnemyAIController::Reset() {
    // OnHealthChange stays subscribed, so a man whose health runs out after the level is completed
    // is still shut down.
    StopAllRoutines();
    alarm->OnChanged.Remove(this);
    health->OnChangedFrom.Remove(this);
    levelCompletedEvent->Remove(this);
}

// For use inside the routines: it tells the listeners but, unlike ChangeState, neither starts nor
// stops a routine.
void EnemyAIController::Enter(AIState value) {
    if (value == _state) return;
    OnStateChange.Raise(value);
    _state = value;
}

void EnemyAIController::SetState(AIState value) {
    if (value != _state) ChangeState(value);
}

void EnemyAIController::ChangeState(AIState value) {
    OnStateChange.Raise(value);
    _state = value;
    if (value == AIState::Frozen) StopAllRoutines();
    if (value == AIState::GoToCheck) StartRoutine(GoToCheckProgress());
}

void EnemyAIController::SetCoverPoints(PointContainer* container) {
    coverPoints = container;
    container->RegisterPoints();
}

Object* EnemyAIController::NextCoverPoint() const {
    return coverPoints && _coverIndex < coverPoints->List.size() ? coverPoints->List[_coverIndex].Get() : nullptr;
}

void EnemyAIController::TakeCover(Object& point) {
    _currentCover = point.Get<EnemyCover>();
    if (_currentCover) _currentCover->Pose(*animator);
}

void EnemyAIController::StartMoveToCover() {
    StartRoutine(MoveToCover());
}

void EnemyAIController::MoveToNextCover() {
    // With a single cover on a looping route, the next one would be the one he already holds.
    if (NextCoverPoint() && coverPoints->List.size() > 1) StartMoveToCover();
}

Routine EnemyAIController::MoveToCover() {
    co_await NextFrame();
    co_await Until([this] { return !_isHeld; });
    // A run cut short by ice leaves its index here. Bound for cover 0, he had already moved
    // _coverIndex on to 1; this sets it back to 0, so he runs there again instead of skipping it.
    if (_unfinishedRun) {
        _coverIndex = *_unfinishedRun;
        _unfinishedRun.reset();
    }
    Object* point = NextCoverPoint();
    if (point) TakeCover(*point);
    if (!moveToCoverBlock) {
        Enter(AIState::MoveToCover);
        _movement->Speed = RunSpeed;
        if (point) {
            _unfinishedRun = _coverIndex;
            ++_coverIndex;
            // With three covers the index goes 0, 1, 2 and back to 0. Without the loop it stays at
            // 3, NextCoverPoint gives null, and MoveToNextCover does nothing from then on.
            if (_configSource->Config().coverLoop) _coverIndex %= coverPoints->List.size();
            co_await WalkTo(_movement, point->Position());
            _unfinishedRun.reset();
        }
        _movement->Stop();
    }
    Enter(AIState::Shooting);
}

Routine EnemyAIController::NoteComrades() {
    // Those spawned along with him have joined the step only once they have all started.
    co_await NextFrame();
    if (const auto* step = GetInParent<levels::LevelStep>()) _otherTargets = step->Targets();
}

// Returns the first visible body in list order, not the nearest. Until NoteComrades has filled the
// list, it finds none.
Object* EnemyAIController::FindVisibleBody() const {
    for (const Ref<EnemyController>& other : _otherTargets) {
        if (!other || other->health->Get() > 0) continue;
        const EnemyViewReceiver& body = *other->viewReceiver;
        if (enemyViewController->CheckVisibility(body.headPoint->Position())) return body.bodyPoint;
    }
    return nullptr;
}

Routine EnemyAIController::DetectCoroutine() {
    while (true) {
        co_await Seconds(checkInterval);
        // Under the alarm there is nothing left to find out, even for one who is still on his way to where he appears
        // and so has not yet set out for his cover.
        if (_state != AIState::Stable || alarm->Get()) co_return;
        const PlayerController* player = PlayerController::Instance();
        if (player && enemyViewController->CheckVisibility(player->HeadPosition())) {
            co_await SetWarningState();
            co_return;
        }
        _checkTarget = FindVisibleBody();
        // The loop needs no exit here: at its next look the state is no longer Stable, and it
        // returns.
        if (_checkTarget) ChangeState(AIState::GoToCheck);
    }
}

Routine EnemyAIController::SetWarningState() {
    co_await Seconds(WarningDelay);
    const PlayerController* player = PlayerController::Instance();
    // Both may have changed during the delay, so they are checked again before he commits to the
    // warning.
    if (_state != AIState::Stable || !player) co_return;
    Enter(AIState::Warning);
    _movement->Stop();
    TweenRotate(this, GetObject(), LookRotation(player->GetObject().Position() - GetObject().Position()),
                WarningTurnSeconds);
    if (_detectionEffect) _detectionEffect->Show(detectionDuration->Get());
    co_await Seconds(detectionDuration->Get());
    // Keep this last: the alarm's listener stops every routine of this component, this one
    // included. With a detection duration of 3 it comes 3.5 seconds after he saw the player.
    RaiseAlarm();
}

Routine EnemyAIController::GoToCheckProgress() {
    co_await Seconds(BodyCheckDelay);
    if (_detectionEffect) _detectionEffect->Show(BodyCheckGaugeSeconds);
    _movement->Speed = RunSpeed;
    // If the body is gone by now he skips the walk, but still looks down and raises the alarm.
    if (_checkTarget) {
        const Vec3 body = _checkTarget->Position();
        // Stops short of the body on the straight line to it: from 4 away he walks 3.5.
        co_await WalkTo(_movement, body - Normalized(body - GetObject().Position()) * BodyCheckGap);
    }
    animator->SetTrigger("look_down");
    co_await Seconds(detectionDuration->Get());
    RaiseAlarm();
}

}  // namespace game::enemies
