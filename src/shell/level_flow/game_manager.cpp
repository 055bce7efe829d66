#include "shell/level_flow/game_manager.h"

#include "platform/camera/camera_brain.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/audio/music_system.h"
#include "shell/audio/sound_manager.h"
#include "shell/level_flow/time_manager.h"
#include "shell/save/save_load_manager.h"

namespace game::level_flow {

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(Fields& fields) {
    fields.Add("stepCamera", stepCamera);
    fields.Add("endCamera", endCamera);
    fields.Add("cameraBrain", cameraBrain);
    fields.Shared("musicSystem", musicSystem);
    fields.Shared("saveLoadManager", saveLoadManager);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("bannerVisibility", bannerVisibility);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("backToMenuEvent", backToMenuEvent);
    fields.Shared("restartEvent", restartEvent);
    fields.Shared("levelCompleteEvent", levelCompleteEvent, "levelCompletedEvent");
}

void GameManager::Play() {
    audio::SoundManager::PlaySoundEffect("mission_start");
    isPlaying->Set(true);
    levelCompleteEvent->Remove(this);
    levelCompleteEvent->Listen(this, &GameManager::OnLevelCompleted);
    analytics::AnalyticsController::LevelStarted(currentMissionIndex->Get() + 1);
}

void GameManager::PauseGame() {
    _resuming.Stop();
    if (cameraBrain) cameraBrain->updateMode = CameraBrain::UpdateMode::FixedStep;
    TimeManager::SetConstTimeScale(0);
}

void GameManager::UnpauseGame() {
    if (cameraBrain) cameraBrain->updateMode = CameraBrain::UpdateMode::Smart;
    _resuming.Stop();
    _resuming = StartRoutine(ResumeTime());
}

Routine GameManager::ResumeTime() {
    co_await NextFrame();
    TimeManager::ReleaseAndResetTime();
}

void GameManager::RestartLevel() {
    isPlaying->Set(false);
    restartEvent->Raise();
    TimeManager::ReleaseAndResetTime();
}

void GameManager::BackToMenu() {
    backToMenuEvent->Raise();
    bannerVisibility->Set(false);
    isPlaying->Set(false);
    TimeManager::ReleaseAndResetTime();
    musicSystem->PlayMenuMusic();
}

void GameManager::OnLevelCompleted() {
    bannerVisibility->Set(false);
}

// The level's tweens end with their owners. Its hold on time must not outlive it either.
void GameManager::OnDestroy() {
    TimeManager::ReleaseAndResetTime();
    saveLoadManager->Save();
}

}  // namespace game::level_flow
