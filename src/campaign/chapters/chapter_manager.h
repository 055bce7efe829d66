#pragma once

// The road of a mission: from the mission index to a loaded level, and from its end back to the menu. Each stretch is
// one routine, and beginning a stretch ends the one before, so two can never load or unload scenes at the same time.
// chapter_manager.cpp leads into a level, chapter_manager_exit.cpp out of it.

#include "campaign/chapters/chapter_config.h"
#include "combat/weapons/weapon_type.h"
#include "shell/analytics/analytics_controller.h"

namespace game::ads {
class AdsSystem;
}
namespace game::audio {
class MusicSystem;
}
namespace game::levels {
class LevelController;
}
namespace game::save {
class SaveLoadManager;
}
namespace game::ui {
class LoadingPanel;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::chapters {

class ChapterManager final : public Component, public Singleton<ChapterManager> {
public:
    void Describe(Fields& fields) override;

    /// Of the next mission, or with `customLevelIndex` of `missionIndex`.
    LevelInfo GetLevelInfo(bool customLevelIndex = false, int missionIndex = 0) const;
    ChapterItem& GetChapterItem(bool customLevelIndex = false, int missionIndex = 0) const;
    /// The mission's number as players see it, from 1.
    int CurrentLevelID() const { return SaturatingAdd(currentMissionIndex->Get(), 1); }

    void PlayProgressionLevel();
    /// The training of a new player. It belongs to no chapter, and winning it leads straight into the first mission.
    void PlayTutorialLevel();
    /// The level that was last chosen, in that chapter's environment.
    void Play(ChapterItem& chapter);

    void LevelCompleted();
    void RestartLevel();
    void BackToMenu(bool isCompleted);

    /// These three describe the level that was started last; the training has no chapter.
    ChapterItem* CurrentChapter = nullptr;
    LevelInfo CurrentLevelInfo;
    Ref<levels::LevelController> CurrentLevelController;

private:
    void OnCreate() override { BecomeInstance(); }
    void Begin(Routine stretch);
    static ui::LoadingPanel& Loading();

    Routine NextScene(ChapterItem* chapter);
    Routine SceneLoad(std::string sceneRef);
    Routine LoadGameScene();
    Routine DownloadScene(std::string sceneRef);
    Routine LoadLevelTemplate();
    Routine TutorialSceneLoad();

    void LevelComplete();
    void RaiseDifficultyIfDue(const LevelInfo& won) const;
    void PayChapterRewardIfDue(const LevelInfo& won) const;
    Routine AfterWin(LevelInfo won, analytics::EventId levelCompleteEventId, std::string unlockWeaponKey,
                     int unlockStep);
    /// `unlockStep` is the step from before the mission.
    static Routine ShowWeaponUnlockPage(std::string unlockWeaponKey, int unlockStep);
    Routine Reload();
    Routine AfterTraining();
    Routine ReturnToMenu(bool isCompleted);
    Routine ClearScenes();
    Routine UnloadLevelScenes();

    ChapterConfig* chapterConfig = nullptr;
    save::SaveLoadManager* saveLoadManager = nullptr;
    audio::MusicSystem* musicSystem = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    ads::AdsSystem* adsSystem = nullptr;
    std::string gameSceneRef, tutorialSceneRef;
    IntEventChannel* levelCreateEvent = nullptr;
    EventChannel* levelCompletedEvent = nullptr;
    EventChannel* backToMenuEvent = nullptr;
    BoolVariable* missionComplete = nullptr;
    BoolVariable* isPlaying = nullptr;
    BoolVariable* isInterstitialOnGameStart = nullptr;
    BoolVariable* NewTutorialEnabled = nullptr;
    IntVariable* money = nullptr;
    IntVariable* completedMissionCount = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    Variable<weapons::WeaponType>* currentWeaponType = nullptr;
    FloatVariable* levelCompleteDelay = nullptr;

    const LevelConfig* _levelConfig = nullptr;
    std::string _loadedLevelPath;
    LoadHandle _gameScene, _chapterScene;
    RoutineHandle _stretch;
    bool _isTutorialLevel = false;
};

}  // namespace game::chapters
