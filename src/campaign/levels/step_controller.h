#pragma once

#include "shell/game.h"

namespace game::levels {

class LevelController;
class LevelStep;

/// Begins the steps among its children one after the other.
class StepController final : public Component {
public:
    void Check() const override;

    void Init(LevelController& levelController);
    /// Begins the next step, or finishes the level after the last.
    void GoNextPoint();
    void PointClear() { GoNextPoint(); }
    bool IsLastStep() const;

    LevelController& Level() const { return *_level; }
    const std::vector<Ref<LevelStep>>& Steps() const { return _steps; }
    LevelStep* CurrentStep() const { return _currentStep; }
    /// The number of steps begun so far.
    int CurrentStepIndex() const { return _currentStepIndex; }

private:
    Ref<LevelController> _level;
    std::vector<Ref<LevelStep>> _steps;
    Ref<LevelStep> _currentStep;
    int _currentStepIndex = 0;
};

}  // namespace game::levels
