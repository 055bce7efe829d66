#pragma once

#include "shell/game.h"

namespace game::enemies {
class EnemyController;
}

namespace game::levels {

class StepController;
class SubStep;

/// A group of enemies that appear together, and the covers from which they are fought.
class LevelStep final : public Component {
public:
    void Check() const override;

    /// Spawns the enemies and walks the player through the sub-steps.
    void Begin();
    void Register(enemies::EnemyController* enemy);
    void TargetDeath(enemies::EnemyController* enemy);
    /// The next cover that still has enemies; the player runs through those before it.
    SubStep* GetTargetSubstep() const;

    /// The living enemies.
    const std::vector<Ref<enemies::EnemyController>>& Targets() const { return _targets; }
    SubStep* CurrentSubStep() const { return _currentSubStep; }
    bool IsBegun() const { return _isBegun; }
    /// Once its last enemy has died.
    bool IsCompleted() const { return _isCompleted; }

    Signal<> OnBegin, OnPlayerArriveCover, OnEnd;

private:
    void OnCreate() override;
    void Update() override;
    Routine StepProgress();
    void MoveToCover();
    void AnnounceClear();
    void End();
    bool AreAllSubStepsDone() const;

    Ref<StepController> _stepController;
    std::vector<Ref<SubStep>> _subSteps;
    std::size_t _subStepIndex = 0;
    Ref<SubStep> _currentSubStep;
    std::vector<Ref<enemies::EnemyController>> _targets;
    std::optional<Vec3> _savedFarCameraOffset;
    bool _isBegun = false, _isCompleted = false, _isApproaching = false;
};

}  // namespace game::levels
