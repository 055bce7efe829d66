/*
 * Leads from a chosen mission to a running level. The public Play methods record what was chosen
 * and begin one routine, which loads the game scene, the environment and the level, shows any
 * intro card, initialises the level and starts play. The steps share members: _levelConfig and
 * CurrentChapter must be set before the loading that reads them, and CurrentLevelController is
 * filled in by it. A scene opened without the login scene takes a shorter path and uses the level
 * already in it.
 */
#include "campaign/chapters/chapter_manager.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/progression_manager.h"
#include "campaign/tutorials/tutorial_page.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/weapon_system.h"
#include "platform/assets/template_cache.h"
#include "platform/camera/virtual_camera.h"
#include "platform/scene/scenes.h"
#include "platform/services/localization.h"
#include "shell/ads/ads_system.h"
#include "shell/audio/music_system.h"
#include "shell/boot/login_manager.h"
#include "shell/level_flow/game_manager.h"
#include "shell/level_flow/global_binder.h"
#include "shell/save/save_load_manager.h"
#include "shell/ui/loading_panel.h"

namespace game::chapters {

REGISTER_COMPONENT(ChapterManager);

namespace {

constexpr float LoadingHideDelay = 0.2F;

// The keys are taken by value because a routine outlives the call that made it; references to
// temporary strings would dangle after the first wait.
Routine ShowIntroCard(std::string dateKey, std::string placeKey) {
    co_await ui::PanelManager::Get<tutorials::TutorialPage>()->Show(Translate(dateKey), Translate(placeKey));
}

}  // namespace

using level_flow::GlobalBinder;

void ChapterManager::Describe(Fields& fields) {
    fields.Require("gameSceneRef", gameSceneRef);
    fields.Require("tutorialSceneRef", tutorialSceneRef);
    fields.Shared("chapterConfig", chapterConfig);
    fields.Shared("saveLoadManager", saveLoadManager);
    fields.Shared("musicSystem", musicSystem);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("levelCreateEvent", levelCreateEvent);
    fields.Shared("levelCompletedEvent", levelCompletedEvent);
    fields.Shared("backToMenuEvent", backToMenuEvent);
    fields.Shared("missionComplete", missionComplete);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("isInterstitialOnGameStart", isInterstitialOnGameStart, "InterstitialOnGameStart");
    fields.Shared("NewTutorialEnabled", NewTutorialEnabled);
    fields.Shared("money", money);
    fields.Shared("completedMissionCount", completedMissionCount);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("currentWeaponType", currentWeaponType);
    fields.Shared("levelCompleteDelay", levelCompleteDelay);
}

// `missionIndex` counts only when `customLevelIndex` is true; otherwise it is ignored in favour of
// the saved current mission.
LevelInfo ChapterManager::GetLevelInfo(bool customLevelIndex, int missionIndex) const {
    return chapterConfig->Locate(customLevelIndex ? missionIndex : currentMissionIndex->Get());
}

ChapterItem& ChapterManager::GetChapterItem(bool customLevelIndex, int missionIndex) const {
    return chapterConfig->GetChapter(GetLevelInfo(customLevelIndex, missionIndex));
}

// The old stretch is stopped before the new one starts, so the two never overlap.
void ChapterManager::Begin(Routine stretch) {
    _stretch.Stop();
    _stretch = StartRoutine(std::move(stretch));
}

ui::LoadingPanel& ChapterManager::Loading() {
    return *ui::PanelManager::Get<ui::LoadingPanel>();
}

void ChapterManager::PlayProgressionLevel() {
    _isTutorialLevel = false;
    CurrentLevelInfo = GetLevelInfo();
    const auto [chapterIndex, levelIndex, isUniq] = CurrentLevelInfo;
    // Points into the chapter's own list of levels and is read again later by LoadLevelTemplate,
    // so it has to be set before Play.
    _levelConfig = &chapterConfig->GetLevelConfig(chapterIndex, levelIndex, isUniq);
    GlobalBinder::Instance()->levelDifficulty->Set(_levelConfig->difficultyLevel);
    GlobalBinder::Instance()->playerCoverTime->Set(_levelConfig->coverTime);

    // This only begins the routine. The advertisement is asked for straight afterwards, without
    // waiting for the level to load.
    Play(GetChapterItem());
    if (isInterstitialOnGameStart->Get()) adsSystem->ShowProgressionLevelInterstitial(currentMissionIndex->Get());
}

void ChapterManager::PlayTutorialLevel() {
    _isTutorialLevel = true;
    // The training leaves this null, so code that reads the chapter must allow for it.
    CurrentChapter = nullptr;
    Begin(TutorialSceneLoad());
}

Routine ChapterManager::TutorialSceneLoad() {
    // Read before LoadGameScene, which can change which scene comes first. If the login scene is
    // not there, the training scene was opened directly and must not be loaded a second time.
    const bool hasBooted = Use<Scenes>().At(0).Name() == "LoginScene";
    co_await LoadGameScene();
    if (hasBooted) co_await DownloadScene(tutorialSceneRef);
    CurrentLevelController = FindObjectWithTag("Level")->Get<levels::LevelController>();
    co_await NextFrame();
    currentWeaponType->Set(CurrentLevelController->WeaponToUse);
    Loading().Hide(LoadingHideDelay);
    co_await ShowIntroCard(std::string(TEXT_KEY("training_date")), std::string(TEXT_KEY("training_camp")));

    // The level is initialised before the event, so listeners find it ready, and play starts only
    // after both.
    CurrentLevelController->Init();
    levelCreateEvent->Raise(currentMissionIndex->Get());
    level_flow::GameManager::Instance()->Play();
}

void ChapterManager::Play(ChapterItem& chapter) {
    Begin(NextScene(&chapter));
}

Routine ChapterManager::NextScene(ChapterItem* chapter) {
    // Set before SceneLoad, which reads the ambience key from it at its end.
    CurrentChapter = chapter;
    co_await SceneLoad(chapter->sceneRef);
    player::PlayerController::Instance()->farCamera->SetEnabled(true);
    // The progression manager is optional; without one, play starts at once.
    if (auto* popUps = levels::ProgressionManager::Instance()) co_await popUps->BeforeLevelProgression();
    level_flow::GameManager::Instance()->Play();
    GlobalBinder::Instance()->bannerVisibility->Set(true);
}

Routine ChapterManager::SceneLoad(std::string sceneRef) {
    // Taken before the game scene is loaded, while the first scene is still the one that the
    // program was started with.
    Scene* firstScene = &Use<Scenes>().At(0);
    co_await LoadGameScene();
    if (firstScene->Name() == "LoginScene") {
        co_await DownloadScene(sceneRef);
        co_await LoadLevelTemplate();
    } else {
        // A scene that was opened on its own brings its level along.
        CurrentLevelController = FindObjectWithTag("Level")->Get<levels::LevelController>();
        Use<Scenes>().SetActive(firstScene);
        co_await NextFrame();
    }
    // Both branches have set the controller by now, whether from a fresh template or from the open
    // scene.
    currentWeaponType->Set(CurrentLevelController->WeaponToUse);
    Loading().Hide(LoadingHideDelay);
    // The card is shown only for mission 0, and only while the new tutorial is enabled.
    if (currentMissionIndex->Get() == 0 && NewTutorialEnabled->Get()) {
        co_await ShowIntroCard(std::string(TEXT_KEY("normandy_date")), std::string(TEXT_KEY("normandy_landing")));
    }

    // The counters are cleared before Init and the event, so that nothing they set off sees totals
    // from the last level.
    GlobalBinder::Instance()->maxHeadshotCount->Set(0);
    GlobalBinder::Instance()->totalKillCount->Set(0);
    CurrentLevelController->Init();
    levelCreateEvent->Raise(currentMissionIndex->Get());
    musicSystem->PlayAmbienceSound(CurrentChapter->soundRef);
}

Routine ChapterManager::LoadGameScene() {
    // Without a login manager there is no menu to unload, as when a scene was opened directly.
    if (auto* login = boot::LoginManager::Instance()) co_await login->UnLoadMenuScene();
    co_await Loading().LoadSceneWithRetry(gameSceneRef, std::string(TEXT_KEY("loading_map")), &_gameScene);
}

Routine ChapterManager::DownloadScene(std::string sceneRef) {
    // The training scene and the chapter environments share this one handle, so each load replaces
    // the one before.
    co_await Loading().LoadSceneWithRetry(sceneRef, std::string(TEXT_KEY("mission_loading")), &_chapterScene);
}

Routine ChapterManager::LoadLevelTemplate() {
    // The last level has gone by now; a campaign must not pile up the templates of all of them.
    const std::string last = std::exchange(_loadedLevelPath, _levelConfig->levelPath);
    // Going from level A to level B forgets A, but only once its controller is gone. Playing A
    // again leaves the path unchanged and keeps the template.
    if (last != _loadedLevelPath && !CurrentLevelController) ForgetTemplate(last);
    // Each failed load waits for OfferRetry and then makes a new handle, so the loop is left only
    // after a success and Instantiate below has its template.
    while (true) {
        const LoadHandle load = LoadTemplateAsync(_levelConfig->levelPath);
        Loading().SetInfo(Translate(TEXT_KEY("mission_starting")));
        co_await load;
        if (load.Status() == LoadStatus::Succeeded) break;
        co_await ui::LoadingPanel::OfferRetry();
    }
    CurrentLevelController = Instantiate<levels::LevelController>(_levelConfig->levelPath);
}

}  // namespace game::chapters
