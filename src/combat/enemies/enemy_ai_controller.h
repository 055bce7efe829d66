#pragma once

// Decides where an enemy is: watching, wondering, running for cover or at it. What he does at the cover is up to his
// EnemyAttackController, which follows the state. Every routine here runs on this component, so the alarm, ice and
// death each end all of them at once.

#include "combat/enemies/enemy_cover.h"

namespace game::enemies {

class DetectionEffect;
class EnemyConfigSource;
class EnemyController;
class EnemyPatrolBehaviour;
class EnemyViewController;
class IMoveable;
class NavigationMover;

class EnemyAIController final : public Component, public ICoverFeeder {
public:
    enum class AIState {
        Stable,     ///< Standing or patrolling, and watching.
        Warning,    ///< Has seen the player.
        GoToCheck,  ///< Has seen a dead comrade.
        Shooting,
        MoveToCover,
        Block,
        Falling,
        Frozen,
    };

    void Describe(Fields& fields) override;

    AIState State() const { return _state; }
    /// ChangeState, unless it is in that state.
    void SetState(AIState value);
    void ChangeState(AIState value);

    /// Also after ice: a run that it cut short goes on to the cover it was bound for.
    void StartMoveToCover();
    /// Until Release, he does not set out for his cover: he is still on his way to where he appears.
    void Hold() { _isHeld = true; }
    void Release() { _isHeld = false; }
    /// Whether he fights where he appears.
    bool TakesCoverWhereHeStands() const { return moveToCoverBlock; }
    /// Does nothing when the route has no other cover to offer.
    void MoveToNextCover();
    void SetCoverPoints(PointContainer* container) override;
    /// The one he holds or runs to; null before the alarm.
    EnemyCover* CurrentCover() const { return _currentCover; }
    /// Null for one who has none.
    EnemyPatrolBehaviour* PatrolBehaviourController() const;
    NavigationMover* MovementController() const;

    /// Raised while State() is still the old one.
    Signal<AIState> OnStateChange;
    Ref<Animator> animator;
    Ref<PointContainer> coverPoints;

private:
    void OnStart() override;
    void OnStepBegin();
    void OnAlarmStateChange(bool isOn);
    void OnHealthChange(int value);
    void OnHealthChangeFrom(int old, int value);
    void Reset();
    void Enter(AIState value);
    Object* NextCoverPoint() const;
    void TakeCover(Object& point);
    Object* FindVisibleBody() const;

    Routine MoveToCover();
    Routine NoteComrades();
    Routine DetectCoroutine();
    Routine SetWarningState();
    Routine GoToCheckProgress();

    Ref<EnemyViewController> enemyViewController;
    /// Seconds between two looks.
    float checkInterval = 0.5F;
    /// He takes his cover where he stands.
    bool moveToCoverBlock = false;
    IntReference health;
    FloatVariable* detectionDuration = nullptr;
    BoolVariable* alarm = nullptr;
    EventChannel* levelCompletedEvent = nullptr;

    Ref<IMoveable> _movement;
    Ref<EnemyConfigSource> _configSource;
    Ref<DetectionEffect> _detectionEffect;
    std::vector<Ref<EnemyController>> _otherTargets;
    Ref<Object> _checkTarget;
    Ref<EnemyCover> _currentCover;
    AIState _state = AIState::Stable;
    std::size_t _coverIndex = 0;
    /// The route's index of the cover he set out for and has not reached yet.
    std::optional<std::size_t> _unfinishedRun;
    bool _isHeld = false;
};

using AIState = EnemyAIController::AIState;

}  // namespace game::enemies
