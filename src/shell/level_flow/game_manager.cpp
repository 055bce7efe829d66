/*
 * Carries a level through start, pause, resume, restart, completion and the return to the menu by
 * calling the other systems in a set order. It shares its state through variables and channels
 * such as isPlaying, and hears of the level's completion from the time Play is called. A pause
 * holds the time scale at zero; unpausing, restarting, leaving for the menu and destruction all
 * end that hold through ReleaseAndResetTime.
 */
#include "shell/level_flow/game_manager.h"

#include "campaign/chapters/chapter_manager.h"
#include "campaign/levels/level_controller.h"
#include "combat/bullets/bullet_manager.h"
#include "combat/enemies/enemy_target_system.h"
#include "combat/hud/game_hud_manager.h"
#include "combat/player/player_controller.h"
#include "platform/camera/camera_brain.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/audio/music_system.h"
#include "shell/audio/sound_manager.h"
#include "shell/level_flow/time_manager.h"
#include "shell/save/save_load_manager.h"

namespace game::level_flow {

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(Fields& fields) {
    fields.Child("stepCamera", stepCamera);
    fields.Child("endCamera", endCamera);
    fields.Child("cameraBrain", cameraBrain, "MainCamera");
    fields.Child("gameHudManager", gameHudManager);
    fields.Shared("enemyTargetSystem", enemyTargetSystem);
    fields.Shared("musicSystem", musicSystem);
    fields.Shared("saveLoadManager", saveLoadManager);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("bannerVisibility", bannerVisibility);
    fields.Shared("backToMenuEvent", backToMenuEvent);
    fields.Shared("restartEvent", restartEvent);
    // The shared name differs from the field's: it is the one under which GlobalBinder binds its
    // levelCompletedEvent, so both reach the same channel.
    fields.Shared("levelCompleteEvent", levelCompleteEvent, "levelCompletedEvent");
}

void GameManager::Play() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("mission_start"));
    enemyTargetSystem->ClearAllSoldiers();
    isPlaying->Set(true);
    // Removed first, so that a second Play leaves one listener and OnLevelCompleted doesn't run
    // twice.
    levelCompleteEvent->Remove(this);
    levelCompleteEvent->Listen(this, &GameManager::OnLevelCompleted);
    levels::LevelController::Instance()->StartFirstStep();
    analytics::AnalyticsController::LevelStarted(chapters::ChapterManager::Instance()->CurrentLevelID());
    gameHudManager->Init();
}

void GameManager::PauseGame() {
    // A resume still waiting for its frame would otherwise set time running again during this new
    // pause.
    _resuming.Stop();
    cameraBrain->updateMode = CameraBrain::UpdateMode::FixedStep;
    TimeManager::SetConstTimeScale(0);
}

void GameManager::UnpauseGame() {
    cameraBrain->updateMode = CameraBrain::UpdateMode::Smart;
    // A pause that ends while no level is being played must not bring the HUD up.
    if (isPlaying->Get()) gameHudManager->Show();
    _resuming.Stop();
    // The handle is kept so that PauseGame can cancel the resume within the frame that it waits.
    _resuming = StartRoutine(ResumeTime());
}

Routine GameManager::ResumeTime() {
    co_await NextFrame();
    TimeManager::ReleaseAndResetTime();
}

void GameManager::RestartLevel() {
    // Lowered before restartEvent is raised. BackToMenu has the other order: its event is raised
    // while isPlaying is still as it was.
    isPlaying->Set(false);
    restartEvent->Raise();
    gameHudManager->Hide();
    TimeManager::ReleaseAndResetTime();
    chapters::ChapterManager::Instance()->RestartLevel();
}

void GameManager::BackToMenu() {
    backToMenuEvent->Raise();
    bannerVisibility->Set(false);
    player::PlayerController::Instance()->ResetStates();
    gameHudManager->Hide();
    chapters::ChapterManager::Instance()->BackToMenu(false);
    isPlaying->Set(false);
    TimeManager::ReleaseAndResetTime();
    bullets::BulletManager::Instance()->ResetBullet();
    musicSystem->PlayMenuMusic();
}

void GameManager::OnLevelCompleted() {
    bannerVisibility->Set(false);
    bullets::BulletManager::Instance()->ResetBullet();
    gameHudManager->Hide();
}

// The level's tweens end with their owners. Its hold on time must not outlive it either.
void GameManager::OnDestroy() {
    TimeManager::ReleaseAndResetTime();
    saveLoadManager->Save();
}

}  // namespace game::level_flow
