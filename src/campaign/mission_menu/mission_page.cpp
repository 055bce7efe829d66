#include "campaign/mission_menu/mission_page.h"

#include "campaign/chapters/chapter_manager.h"
#include "campaign/results/chapter_progress_panel.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/loading_panel.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/settings/pause_page.h"

namespace game::mission_menu {

REGISTER_COMPONENT(MissionPage);

using chapters::ChapterManager;
using ui::PanelManager;

void MissionPage::Describe(Fields& fields) {
    fields.Child("playButton", playButton);
    fields.Child("playButtonPointTarget", playButtonPointTarget, "PlayButton");
    fields.Child("settingsButton", settingsButton);
    fields.Child("missionNumberText", missionNumberText);
    fields.Child("progressPanel", progressPanel);
    fields.Shared("missionComplete", missionComplete);
}

void MissionPage::OnCreate() {
    playButton->onClick.Listen(this, &MissionPage::ButtonPlay);
    settingsButton->onClick.Listen(this, &MissionPage::ClickSettingsPageButton);
}

void MissionPage::Show() {
    View().SetBehindOf(PanelManager::Get<ui::NavigationBarView>()->GetObject());
    if (IsVisible()) return;

    const ChapterManager& campaign = *ChapterManager::Instance();
    missionNumberText->SetText(FormatText("{0}", campaign.CurrentLevelID()));
    progressPanel->Init(campaign.GetLevelInfo(), campaign.GetChapterItem());
    View().Show();
    PanelManager::Get<ui::CurrencyView>()->Show();
}

void MissionPage::Hide() {
    View().Hide();
}

void MissionPage::ButtonPlay() {
    audio::SoundManager::PlaySoundEffect("ui_click");
    Play();
}

void MissionPage::Play() {
    Hide();
    PanelManager::Get<ui::LoadingPanel>()->Show();
    PanelManager::Get<ui::NavigationBarView>()->Hide();
    ChapterManager::Instance()->PlayProgressionLevel();
}

void MissionPage::ClickSettingsPageButton() {
    PanelManager::Get<ui::PausePage>()->Show();
}

void MissionPage::MapProgression() {
    if (!missionComplete->Get()) return;
    missionComplete->Set(false);
}

}  // namespace game::mission_menu
