/*
 * Shows the chapter name of a lost mission and passes its two buttons on to the game manager.
 * OnCreate ties the buttons to their handlers; each handler plays a click, asks for the restart or
 * the menu, then hides the page.
 */
#include "campaign/results/mission_fail_panel.h"

#include "campaign/chapters/chapter_manager.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/level_flow/game_manager.h"

namespace game::results {

REGISTER_COMPONENT(MissionFailPanel);

void MissionFailPanel::Describe(Fields& fields) {
    fields.Child("chapterName", chapterName);
    fields.Child("restartButton", restartButton);
    fields.Child("backToMenuButton", backToMenuButton);
}

void MissionFailPanel::OnCreate() {
    restartButton->onClick.Listen(this, &MissionFailPanel::RestartButtonClick);
    backToMenuButton->onClick.Listen(this, &MissionFailPanel::BackToMenuButtonClick);
}

void MissionFailPanel::Show() {
    // Without a current chapter the label keeps the key it had, and the page still comes up.
    if (const auto* chapter = chapters::ChapterManager::Instance()->CurrentChapter) chapterName->SetKey(chapter->key);
    View().Show();
}

void MissionFailPanel::RestartButtonClick() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    level_flow::GameManager::Instance()->RestartLevel();
    Hide();
}

void MissionFailPanel::BackToMenuButtonClick() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    level_flow::GameManager::Instance()->BackToMenu();
    Hide();
}

}  // namespace game::results
