/*
 * Prepares a level for play and frames the last enemy when it is won. Init resets the counters
 * shared with the rest of the game and must come before StartFirstStep, which hands control to the
 * step controller. Finish then places the end camera from the last enemy's position, which
 * LevelStep records at each death, and reports the win.
 */
#include "campaign/levels/level_controller.h"

#include "campaign/chapters/chapter_manager.h"
#include "campaign/levels/step_controller.h"
#include "combat/bullets/bullet_manager.h"
#include "combat/player/player_controller.h"
#include "platform/camera/camera_brain.h"
#include "shell/level_flow/game_manager.h"
#include "shell/level_flow/global_binder.h"

namespace game::levels {

using level_flow::GameManager;
using level_flow::GlobalBinder;

namespace {

constexpr int RestingEndPriority = 100;
constexpr int WinningEndPriority = 500;
/// Metres.
constexpr float EndCameraStep = 2;

}  // namespace

void LevelController::Describe(Fields& fields) {
    fields.Child("playerSpawnPoint", playerSpawnPoint);
    fields.Add("WeaponToUse", WeaponToUse);
    // Must stand between the two reads: it makes the weapon just read the fallback, so a level
    // that names only WeaponToUse suggests that same weapon.
    SuggestionWeapon = WeaponToUse;
    fields.Add("SuggestionWeapon", SuggestionWeapon);
    fields.Shared("alarm", alarm);
    fields.Shared("shouldBlockBulletTime", shouldBlockBulletTime);
    fields.Shared("currentHeadshotCount", currentHeadshotCount);
    fields.Shared("currentKillCount", currentKillCount);
    fields.Shared("currentStepIndex", currentStepIndex);
}

void LevelController::Check() const {
    if (!GetInChildren<StepController>()) throw ContentError(GetObject().Path() + ": a level needs a StepController");
}

bool LevelController::BeginsByStealth() const {
    // Compares the variables' addresses, not their values, so the answer stays the same after Init
    // or an enemy switches the alarm on.
    return &*alarm != &Shared<BoolVariable>("alarm");
}

void LevelController::OnCreate() {
    _stepController = GetInChildren<StepController>();
}

void LevelController::Init() {
    BecomeInstance();
    GameManager& game = *GameManager::Instance();
    // Undoes PlaceEndCamera, which leaves this camera enabled at the winning priority.
    game.endCamera->SetEnabled(false);
    game.endCamera->priority = RestingEndPriority;
    bullets::BulletManager::Instance()->SetCurrentBullet(WeaponToUse, bullets::BulletType::Default);
    _stepController->Init(*this);
    player::PlayerController::Instance()->SetSpawnPosition(*playerSpawnPoint, *this);
    // Follows the placing of the player, so that the view jumps to him instead of blending across
    // from where it was.
    game.cameraBrain->Cut();
    alarm->Set(true);
    currentHeadshotCount->Set(0);
    currentKillCount->Set(0);
    currentStepIndex->Set(0);
}

void LevelController::StartFirstStep() {
    _stepController->GoNextPoint();
}

void LevelController::Finish() {
    if (std::exchange(_isFinished, true)) return;
    GlobalBinder::Instance()->alarm->Set(false);
    PlaceEndCamera();
    chapters::ChapterManager::Instance()->LevelCompleted();
}

void LevelController::PlaceEndCamera() {
    const GameManager& game = *GameManager::Instance();
    const Vec3 lastEnemy = GlobalBinder::Instance()->lastEnemyPosition->Get();
    Object& view = game.endCamera->GetObject();
    if (GlobalBinder::Instance()->currentCover->Get().isMachinegun) {
        // The direction from the enemy to the current view, of length 1. With a level line of
        // sight the camera lands 2 metres back and 2 up, about 2.8 from the enemy, and looks at a
        // point 1 metre beyond him.
        const Vec3 back = Normalized(game.cameraBrain->GetObject().Position() - lastEnemy);
        view.SetPosition(lastEnemy + (back + WorldUp) * EndCameraStep);
        view.LookAt(lastEnemy - back);
    } else {
        const Object& aim = player::PlayerController::Instance()->aimCamera->GetObject();
        // From an ordinary cover the camera moves 2 metres from the aim camera towards the enemy
        // but keeps the aim's direction, so the shot continues the player's own view.
        view.SetPosition(aim.Position() + Normalized(lastEnemy - aim.Position()) * EndCameraStep);
        view.SetForward(aim.Forward());
    }
    game.endCamera->priority = WinningEndPriority;
    game.endCamera->SetEnabled(true);
}

}  // namespace game::levels
