/*
 * Runs one page in two roles, chosen by isPlaying each time it is shown: plain settings, or the
 * pause of a running level. Show pauses the game and notes it in _hasPaused; OnClickContinue uses
 * up that note to unpause. Hide only takes away the page and its sub-views, so the click handlers
 * call it and then deal with the game themselves.
 */
#include "shell/ui/settings/pause_page.h"

#include "platform/ui/ui.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/level_flow/game_manager.h"
#include "shell/ui/settings/language_panel.h"
#include "shell/ui/settings/settings_view.h"

namespace game::ui {

REGISTER_COMPONENT(PausePage);

using analytics::AnalyticsController;
using audio::SoundManager;
using level_flow::GameManager;

void PausePage::Describe(Fields& fields) {
    fields.Child("exitTouchArea", exitTouchArea);
    fields.Child("resumeButton", resumeButton);
    fields.Child("backToMenuButton", backToMenuButton);
    fields.Child("languagePanelButton", languagePanelButton);
    fields.Child("settingsView", settingsView);
    fields.Child("languagePanel", languagePanel);
    fields.Child("content", content);
    fields.Child("title", title);
    fields.Shared("isPlaying", isPlaying);
}

void PausePage::OnCreate() {
    backToMenuButton->onClick.Listen(this, &PausePage::OnClickBackToMenu);
    resumeButton->onClick.Listen(this, &PausePage::OnClickContinue);
    exitTouchArea->onClick.Listen(this, &PausePage::OnClickContinue);
    languagePanelButton->onClick.Listen(this, &PausePage::OnClickLanguagePanelButton);
    settingsView->Init();
    languagePanel->Init();
}

void PausePage::Show() {
    const bool isInLevel = isPlaying->Get();
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    backToMenuButton->GetObject().SetActive(isInLevel);
    title->SetKey(isInLevel ? TEXT_KEY("paused") : TEXT_KEY("settings"));
    View().Show();
    settingsView->Show();
    // A shrink left over from Hide would otherwise work against the growth that starts here from
    // zero.
    KillTweens(content);
    content->SetLocalScale(0);
    TweenScale(this, *content, 1, View().showDuration).SetEase(Ease::OutBack).RealTime();
    if (isInLevel && GameManager::Instance()) {
        GameManager::Instance()->PauseGame();
        // Set only beside the PauseGame call, so opening the settings from the menu leaves no
        // pause to lift.
        _hasPaused = true;
    }
    AnalyticsController::TrackPanelOpenEvent("settings");
}

void PausePage::Hide() {
    // No starting scale is set here, so a page closed while still growing shrinks from the size it
    // has reached.
    KillTweens(content);
    TweenScale(this, *content, 0, View().showDuration).SetEase(Ease::InBack).RealTime();
    View().Hide();
    settingsView->Hide();
    languagePanel->Hide();
}

void PausePage::OnClickContinue() {
    Hide();
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    // Not isPlaying: a level that ended behind this page would stay frozen.
    if (std::exchange(_hasPaused, false) && GameManager::Instance()) GameManager::Instance()->UnpauseGame();
}

void PausePage::OnClickBackToMenu() {
    // The level may have ended since Show revealed this button. There is then nothing to quit, and
    // the click counts as a continue.
    if (!isPlaying->Get()) return OnClickContinue();
    Hide();
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    GameManager::Instance()->BackToMenu();
    AnalyticsController::LevelFailed("Quit");
}

void PausePage::OnClickLanguagePanelButton() {
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    languagePanel->Show();
}

}  // namespace game::ui
