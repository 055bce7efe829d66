/*
 * Runs a level's steps in child order: Init gathers them and must come first, then each
 * GoNextPoint begins one, and the call after the last finishes the level.
 */
#include "campaign/levels/step_controller.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"

namespace game::levels {

REGISTER_COMPONENT(StepController);

void StepController::Check() const {
    if (!GetInChildren<LevelStep>()) throw ContentError(GetObject().Path() + ": a level needs a step");
}

void StepController::Init(LevelController& levelController) {
    _level = &levelController;
    _steps.clear();
    for (const Object* child : GetObject().Children()) {
        if (auto* step = child->Get<LevelStep>()) _steps.emplace_back(step);
    }
    _currentStepIndex = 0;
    _currentStep = _steps.at(0);
}

void StepController::GoNextPoint() {
    // The index counts the steps begun, so it also names the next one: with two steps, the first
    // two calls begin 0 and 1, and the third finishes.
    if (_currentStepIndex == std::ssize(_steps)) return _level->Finish();
    _currentStep = _steps[static_cast<std::size_t>(_currentStepIndex)];
    _currentStep->Begin();
    ++_currentStepIndex;
}

bool StepController::IsLastStep() const {
    return _currentStep.Get() == _steps.back().Get();
}

}  // namespace game::levels
