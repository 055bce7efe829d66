/*
 * Plays one step of a level: it spawns the enemies, sends the player to each cover in turn and
 * passes control back to the step controller. The StepProgress routine sets the pace by the
 * player's distance and each sub-step's IsDone, while Update runs beside it and switches on the
 * step camera as he comes near. Enemies report through Register and TargetDeath, which settle
 * IsCompleted independently of the routine.
 */
#include "campaign/levels/level_step.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/agents/soldier_controller.h"
#include "combat/agents/soldier_view.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/player/player_controller.h"
#include "platform/camera/camera_brain.h"
#include "shell/level_flow/game_manager.h"
#include "shell/level_flow/global_binder.h"

namespace game::levels {

using level_flow::GameManager;
using level_flow::GlobalBinder;
using player::PlayerController;

REGISTER_COMPONENT(LevelStep);

namespace {

/// From this near a cover the view swings to it, and from this near he counts as being there.
constexpr float ApproachDistance = 4;
constexpr float ArrivalDistance = 2;
constexpr float PauseAfterCover = 0.5F;

bool IsPlayerWithin(float distance, const SubStep& cover) {
    const PlayerController* player = PlayerController::Instance();
    // Without a player the answer is no, so a wait for his arrival simply goes on.
    return player && Distance(player->GetObject().Position(), cover.CoverPoint().Position()) <= distance;
}

/// A dead man must not run on, and a level that is being left must not be won.
Wait UntilPlaying() {
    return Until([] { return GlobalBinder::Instance()->isPlaying->Get(); });
}

}  // namespace

void LevelStep::Check() const {
    if (!GetInChildren<SubStep>()) throw ContentError(GetObject().Path() + ": a step needs a sub-step");
    for (const auto* spawner : GetAllInChildren<enemies::EnemySpawner>()) {
        // CoverShooterSubStep gathers only the enemies below itself, so one standing outside would
        // hold up no cover.
        if (!spawner->GetInParent<SubStep>()) {
            throw ContentError(spawner->GetObject().Path() + ": an enemy must stand under a sub-step");
        }
    }
}

void LevelStep::OnCreate() {
    _stepController = GetInParent<StepController>();
    for (SubStep* subStep : GetAllInChildren<SubStep>()) _subSteps.emplace_back(subStep);
    // Gives CurrentSubStep an answer before the step has begun.
    if (!_subSteps.empty()) _currentSubStep = _subSteps.front();
}

void LevelStep::Begin() {
    for (auto* spawner : GetAllInChildren<enemies::EnemySpawner>()) spawner->Spawn();
    OnBegin.Raise();
    _isBegun = true;
    StartRoutine(StepProgress());
}

Routine LevelStep::StepProgress() {
    co_await NextFrame();
    // Follows the spawning in Begin, because a sub-step may count its enemies here. All are
    // prepared before the first begins, since IsDone is also asked of later covers.
    for (SubStep* subStep : _subSteps) subStep->Init();

    bool isOver = false;
    while (!isOver) {
        co_await UntilPlaying();
        _currentSubStep = _subSteps.at(_subStepIndex);
        _currentSubStep->Begin();
        MoveToCover();
        _stepController->Level().OnStepStarted.Raise(this);

        co_await Until([this] { return IsPlayerWithin(ArrivalDistance, *_currentSubStep); });
        _currentSubStep->Arrive();
        co_await Until([this] { return _currentSubStep->IsDone(); });

        // Only on the last step are cleared covers skipped. If the fight at the first of three
        // covers kills everyone, the last step ends there, while an earlier step still leads the
        // player through the other two.
        const bool isLevelDone = _stepController->IsLastStep() && AreAllSubStepsDone();
        // The index advances even when the level is done, because the increment stands left of the
        // ||. After the last cover it equals the size, which GetTargetSubstep allows for.
        isOver = ++_subStepIndex == _subSteps.size() || isLevelDone;
        co_await Seconds(PauseAfterCover);
    }
    // Asked again because the player may have died or left during the pause.
    co_await UntilPlaying();
    AnnounceClear();
}

void LevelStep::AnnounceClear() {
    // The cameras are restored before control passes on, or a following step could take this one's
    // far offset for the usual one.
    End();
    _stepController->GoNextPoint();
}

bool LevelStep::AreAllSubStepsDone() const {
    return std::ranges::all_of(_subSteps, [](SubStep* subStep) { return subStep->IsDone(); });
}

void LevelStep::MoveToCover() {
    const SubStep& subStep = *_currentSubStep;
    const level_flow::CoverModel& cover = subStep.coverModel;
    const GameManager& game = *GameManager::Instance();
    const PlayerController& player = *PlayerController::Instance();

    game.cameraBrain->customBlends =
        &Asset<CameraBlends>(subStep.shouldUseCutForStepCamera ? "cameras/cut_blend" : "cameras/default_blend");
    GlobalBinder::Instance()->currentCover->Set(cover);
    // Compares the squared length, so an offset shorter than 0.00001 counts as not set.
    if (Dot(subStep.customFarCameraOffset, subStep.customFarCameraOffset) >= 1e-10F) {
        const Vec3 usual = std::exchange(player.farCamera->followOffset, subStep.customFarCameraOffset);
        // Only the first exchange yields the usual offset. At a second custom cover it yields the
        // first cover's, which End must not restore.
        if (!_savedFarCameraOffset) _savedFarCameraOffset = usual;
    }

    const Vec3 offset = player.soldierController->CurrentSoldier().CameraOffset(cover.isRight);
    Object& view = game.stepCamera->GetObject();
    // Off while it is moved; Update switches it on once the player is within ApproachDistance.
    game.stepCamera->SetEnabled(false);
    view.SetPosition(subStep.CoverPoint().TransformPoint(offset + cover.coverCameraFollowPosition));
    view.LookAt(subStep.CoverPoint().TransformPoint(offset + cover.coverCameraAimPosition));
    _isApproaching = true;
}

void LevelStep::Update() {
    // Measured to the target cover, which may lie beyond the current one when that is already
    // cleared. Clearing the flag makes this happen once for each MoveToCover.
    if (!_isApproaching || _isCompleted || !IsPlayerWithin(ApproachDistance, *GetTargetSubstep())) return;
    _isApproaching = false;
    GameManager::Instance()->stepCamera->SetEnabled(true);
    OnPlayerArriveCover.Raise();
}

SubStep* LevelStep::GetTargetSubstep() const {
    for (std::size_t i = _subStepIndex; i < _subSteps.size(); ++i) {
        // The last cover is returned even when cleared. With three covers and index 0, if only the
        // second has enemies the answer is the second; if none has, the third.
        if (i + 1 == _subSteps.size() || !_subSteps[i]->IsDone()) return _subSteps[i];
    }
    return _currentSubStep;
}

void LevelStep::Register(enemies::EnemyController* enemy) {
    _targets.emplace_back(enemy);
}

void LevelStep::TargetDeath(enemies::EnemyController* enemy) {
    // References whose object is gone are dropped too, so they cannot keep the step from
    // completing.
    std::erase_if(_targets, [enemy](const auto& target) { return !target || target.Get() == enemy; });
    // Overwritten at each death, so at the win it holds the spot that PlaceEndCamera frames.
    Shared<VectorVariable>("lastEnemyPosition").Set(enemy->GetObject().Position());
    if (_targets.empty()) _isCompleted = true;
}

void LevelStep::End() {
    _isApproaching = false;
    GameManager::Instance()->stepCamera->SetEnabled(false);
    if (_savedFarCameraOffset) PlayerController::Instance()->farCamera->followOffset = *_savedFarCameraOffset;
    OnEnd.Raise();
}

}  // namespace game::levels
