/*
 * Takes the player out of a level after a win, on a restart or on the way back to the menu.
 * LevelCompleted does the bookkeeping and ends with the save, while routines started through Begin
 * carry what takes time: delays, screens and scene changes. A won mission goes through
 * LevelComplete and AfterWin to BackToMenu(true) and so to ReturnToMenu. The steps share
 * currentMissionIndex, which LevelComplete moves on halfway, so the place of a step before or
 * after that line decides which mission it sees.
 */
#include "campaign/chapters/chapter_manager.h"
#include "campaign/levels/progression_manager.h"
#include "campaign/mission_menu/mission_page.h"
#include "campaign/results/result_panel.h"
#include "combat/weapons/weapon_system.h"
#include "economy/chest_room/chest_room_page.h"
#include "economy/offers/offer_system.h"
#include "economy/tasks/task_system.h"
#include "platform/scene/scenes.h"
#include "roster/trial/try_weapon_system.h"
#include "roster/trial/weapon_upsell_page.h"
#include "roster/unlock/weapon_unlock_page.h"
#include "shell/ads/ads_system.h"
#include "shell/audio/music_system.h"
#include "shell/boot/login_manager.h"
#include "shell/level_flow/game_manager.h"
#include "shell/level_flow/global_binder.h"
#include "shell/save/save_load_manager.h"
#include "shell/ui/loading_panel.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::chapters {
namespace {

using analytics::AnalyticsController;

/// Lets the loading page cover the level before it goes.
constexpr float CoverDelay = 0.2F;
constexpr float RevealDelay = 1;
/// Winning the level with this index in the last looping chapter raises the campaign difficulty.
constexpr int LoopDifficultyLevelIndex = 11;
// Compared with completedMissionCount after the win has been added to it, so the win that moves
// the count from 54 to 55 sends level_completed_55 and the next one sends nothing.
constexpr std::array AttributedMissionCounts{55, 65};
constexpr int AttributedLevelID = 40;

void ShowMissionTab() {
    ui::PanelManager::Get<ui::NavigationBarView>()->Show(ui::NavigationBarView::Tab::Mission);
}

}  // namespace

// The save comes last so that it holds what LevelComplete has changed: the mission index, the
// counts, the money and the difficulty. A tutorial win skips all of that and leads straight on to
// a progression level.
void ChapterManager::LevelCompleted() {
    musicSystem->StopAmbienceSound();
    isPlaying->Set(false);
    levelCompletedEvent->Raise();
    if (_isTutorialLevel) {
        Begin(AfterTraining());
    } else {
        LevelComplete();
        missionComplete->Set(true);
    }
    saveLoadManager->Save();
}

Routine ChapterManager::AfterTraining() {
    co_await NextFrame();
    co_await ClearScenes();
    co_await NextFrame();
    PlayProgressionLevel();
}

// The order matters here. Everything above the line that adds 1 to currentMissionIndex works on
// the mission just won, and everything below it finds the next mission as the current one. The
// level info is copied first because it is still needed after that change.
void ChapterManager::LevelComplete() {
    const LevelInfo won = GetLevelInfo();
    if (const auto* popUps = levels::ProgressionManager::Instance())
        popUps->OweLevelEndCrates(currentMissionIndex->Get());
    RaiseDifficultyIfDue(won);
    PayChapterRewardIfDue(won);
    Asset<tasks::TaskSystem>().CalculateLevelCompleteRewards();
    const analytics::EventId eventId = AnalyticsController::LevelCompleted();

    completedMissionCount->Add(1);
    for (const int count : AttributedMissionCounts) {
        if (completedMissionCount->Get() != count) continue;
        AnalyticsController::TrackAttributionEvent(fmt::format("level_completed_{}", count));
    }
    saveLoadManager->CalculatePlayTime();
    currentMissionIndex->Add(1);
    if (CurrentLevelID() == AttributedLevelID) {
        AnalyticsController::TrackAttributionEvent(fmt::format("level_{}", AttributedLevelID));
    }

    // Key and step are copied before LevelResultProgression runs, so the unlock page, which opens
    // much later, shows them as they stood before this win, whatever that call does to them.
    const std::string unlockWeaponKey = weaponSystem->UnlockWeaponKey();
    const int unlockStep = weaponSystem->weaponUnlockStep->Get();
    if (!unlockWeaponKey.empty()) weaponSystem->LevelResultProgression();
    // The lesson that equips a weapon given with the win is owed with it, in the save that ends this frame.
    if (weaponSystem->HasFreeUnlock()) level_flow::GlobalBinder::Instance()->equipTutorial->Set(true);
    Begin(AfterWin(won, eventId, unlockWeaponKey, unlockStep));
}

// Must run before the mission index moves on, since it compares that index with the last unique
// one: with 70 unique levels, the win at index 69 raises the difficulty. In the looping chapters
// only level index 11 of the last chapter counts. The two cases are joined into one test, so a win
// adds at most 1.
void ChapterManager::RaiseDifficultyIfDue(const LevelInfo& won) const {
    const bool endsUniqueChapters = currentMissionIndex->Get() == chapterConfig->TotalUniqueLevelCount() - 1;
    const bool endsLoop = !won.isUniq && won.chapterIndex == std::ssize(chapterConfig->loopChapters) - 1 &&
                          won.levelIndex == LoopDifficultyLevelIndex;
    if (endsUniqueChapters || endsLoop) level_flow::GlobalBinder::Instance()->globalLevelDifficulty->Add(1);
}

// Pays only for the last level of a chapter. Level indexes start at 0, so in a chapter of ten
// levels the win at index 9 pays and index 8 returns early. The money is added before the event is
// sent, which makes the reported balance include the reward.
void ChapterManager::PayChapterRewardIfDue(const LevelInfo& won) const {
    const ChapterItem& chapter = chapterConfig->GetChapter(won);
    if (won.levelIndex < std::ssize(chapter.levels) - 1) return;
    money->Add(chapter.moneyReward);
    const auto eventId = AnalyticsController::CustomEvent("ChapterComplete", {{"chapter_name", chapter.key}});
    AnalyticsController::TrackResourceEvent(analytics::FlowType::Source, "soft", chapter.moneyReward, money->Get(),
                                            "cash", "chapter_complete", analytics::FlowReason::Progression, eventId);
}

// The level info and the key are taken by value because the routine outlives LevelComplete, whose
// locals they are; a reference would dangle after the first wait.
Routine ChapterManager::AfterWin(LevelInfo won, analytics::EventId levelCompleteEventId, std::string unlockWeaponKey,
                                 int unlockStep) {
    const Ref<results::ResultPanel> result = ui::PanelManager::Get<results::ResultPanel>();
    // Before the save of the won level, which this frame ends with: a crash before the screen comes up must not lose
    // the pay of a mission that cannot be played again.
    result->Pay(levelCompleteEventId);
    co_await Seconds(levelCompleteDelay->Get());
    result->Show(won);
    co_await ui::UntilHidden(result);

    // The pages from here on are awaited one by one, so each has closed before the next opens, and
    // the menu is loaded only after the last.
    if (Asset<trial::TryWeaponSystem>().isTryingWeapon->Get()) {
        co_await ui::PanelManager::Get<trial::WeaponUpsellPage>()->ShowAndWaitUntilClose();
    }
    co_await chest_room::ChestRoomPage::VisitIfDue();
    co_await ShowWeaponUnlockPage(unlockWeaponKey, unlockStep);
    BackToMenu(true);
}

Routine ChapterManager::ShowWeaponUnlockPage(std::string unlockWeaponKey, int unlockStep) {
    // Without a weapon to show, the routine still gives up one frame and then lets AfterWin go on
    // to the menu.
    if (unlockWeaponKey.empty()) {
        co_await NextFrame();
        co_return;
    }
    auto* page = ui::PanelManager::Get<unlock::WeaponUnlockPage>();
    page->stepValue = unlockStep;
    page->Show(unlockWeaponKey);
    co_await ui::UntilHidden(page);
}

void ChapterManager::RestartLevel() {
    Begin(Reload());
}

Routine ChapterManager::Reload() {
    Loading().Show();
    co_await Seconds(CoverDelay);
    co_await UnloadLevelScenes();
    // The tutorial has its own way to start, so the reload hands over to it with the loading page
    // still up and skips the scene load, the Hide and the Play below.
    if (_isTutorialLevel) co_return PlayTutorialLevel();
    co_await SceneLoad(CurrentChapter->sceneRef);
    Loading().Hide(RevealDelay);
    level_flow::GameManager::Instance()->Play();
}

void ChapterManager::BackToMenu(bool isCompleted) {
    musicSystem->StopAmbienceSound();
    Begin(ReturnToMenu(isCompleted));
}

// The event is raised when the level's scenes are gone and the menu scene is not yet loaded.
// Offers, progression and upsell follow only a completed level; a player who gave up gets the
// mission tab and perhaps the chest room.
Routine ChapterManager::ReturnToMenu(bool isCompleted) {
    co_await ClearScenes();
    backToMenuEvent->Raise();
    co_await boot::LoginManager::Instance()->LoadMenuScene();
    Loading().Hide(RevealDelay);
    ShowMissionTab();
    co_await chest_room::ChestRoomPage::VisitIfDue();
    if (!isCompleted) co_return;

    Asset<offers::OfferSystem>().CheckPromoteOffers(false);
    co_await levels::ProgressionManager::Instance()->AfterLevelProgression();
    // Shown a second time so that the upsell opens from the mission tab, whatever
    // AfterLevelProgression has left in front.
    ShowMissionTab();
    co_await mission_menu::MissionPage::ShowUpsell(false);
}

// With a single scene loaded there is no level to clear, so the loading page, the ad and the delay
// are all skipped. Otherwise the loading page stays up at the end, and ReturnToMenu hides it once
// the menu scene is in. After a win the ad is given the index of the next mission, because
// LevelComplete has already moved it on.
Routine ChapterManager::ClearScenes() {
    if (Use<Scenes>().Count() == 1) co_return;
    Loading().Show();
    if (!isInterstitialOnGameStart->Get()) adsSystem->ShowProgressionLevelInterstitial(currentMissionIndex->Get());
    co_await Seconds(CoverDelay);
    co_await UnloadLevelScenes();
}

Routine ChapterManager::UnloadLevelScenes() {
    co_await Use<Scenes>().UnloadAsync(_chapterScene.LoadedScene());
    co_await Use<Scenes>().UnloadAsync(_gameScene.LoadedScene());
}

}  // namespace game::chapters
