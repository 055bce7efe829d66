#pragma once

#include "shell/game.h"

namespace platform {
class CameraBrain;
class VirtualCamera;
}  // namespace platform
namespace game::audio {
class MusicSystem;
}
namespace game::enemies {
class EnemyTargetSystem;
}
namespace game::hud {
class GameHudManager;
}
namespace game::save {
class SaveLoadManager;
}

namespace game::level_flow {

/// Plays, pauses, restarts and leaves the loaded level. It lives in the game scene, and saves everything when that
/// goes.
class GameManager final : public Component, public Singleton<GameManager> {
public:
    void Describe(Fields& fields) override;

    void Play();
    void PauseGame();
    /// Time runs again from the next frame.
    void UnpauseGame();
    void RestartLevel();
    void BackToMenu();

    Ref<VirtualCamera> stepCamera;
    Ref<VirtualCamera> endCamera;
    Ref<CameraBrain> cameraBrain;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnDestroy() override;
    void OnLevelCompleted();
    Routine ResumeTime();

    Ref<hud::GameHudManager> gameHudManager;
    enemies::EnemyTargetSystem* enemyTargetSystem = nullptr;
    audio::MusicSystem* musicSystem = nullptr;
    save::SaveLoadManager* saveLoadManager = nullptr;
    BoolVariable* isPlaying = nullptr;
    BoolVariable* bannerVisibility = nullptr;
    EventChannel* backToMenuEvent = nullptr;
    EventChannel* restartEvent = nullptr;
    EventChannel* levelCompleteEvent = nullptr;

    RoutineHandle _resuming;
};

}  // namespace game::level_flow
