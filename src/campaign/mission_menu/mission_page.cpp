/*
 * Fills the menu's mission page and starts the next level from it. Show loads the campaign's state
 * into the page and brings up the panels that go with it. ButtonPlay checks the energy and may put
 * an upgrade suggestion in between; both ways end in Play, which pays and leaves for the level.
 * Listeners set up in OnCreate keep the energy display and the loadout summary in step with
 * switches that change while the page is open.
 */
#include "campaign/mission_menu/mission_page.h"

#include "campaign/chapters/chapter_manager.h"
#include "campaign/energy/energy_store_page.h"
#include "campaign/energy/energy_system.h"
#include "campaign/energy/energy_view.h"
#include "campaign/mission_menu/progression_map_view.h"
#include "campaign/results/chapter_progress_panel.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/loadout/loadout_panel_view.h"
#include "roster/loadout/upgrade_suggestion_page.h"
#include "roster/loadout/upgrade_suggestion_system.h"
#include "roster/trial/try_weapon_system.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/loading_panel.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/settings/pause_page.h"

namespace game::mission_menu {

REGISTER_COMPONENT(MissionPage);

using chapters::ChapterManager;
using ui::PanelManager;

void MissionPage::Describe(Fields& fields) {
    fields.Child("playButton", playButton);
    fields.Child("playButtonPointTarget", playButtonPointTarget);
    fields.Child("settingsButton", settingsButton);
    fields.Child("missionNumberText", missionNumberText);
    fields.Child("progressPanel", progressPanel);
    fields.Child("mapView", mapView, "Map");
    fields.Child("energyCostContainer", energyCostContainer, "EnergyCost");
    fields.Child("playEnergyCostText", playEnergyCostText, "EnergyCost/Label");
    fields.Shared("energySystem", energySystem);
    fields.Shared("playEnergyCost", playEnergyCost);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("missionComplete", missionComplete);
    fields.Shared("loadoutEnabled", loadoutEnabled);
}

void MissionPage::OnCreate() {
    playButton->onClick.Listen(this, &MissionPage::ButtonPlay);
    settingsButton->onClick.Listen(this, &MissionPage::ClickSettingsPageButton);
    // Energy can be switched on or off remotely while the tab is open: the badge and the counter follow what Play does.
    energySystem->energySystemEnabled->OnChanged.Listen(this, [this](bool) {
        // A hidden page can skip this, since Show calls ShowEnergy itself.
        if (IsVisible()) ShowEnergy();
    });
    // The summary is destroyed when it hides, so it cannot hear the switch come back on: the tab brings it back.
    // Switched on under another tab, it waits for this one.
    loadoutEnabled->OnChanged.Listen(this, [this](bool isEnabled) {
        if (isEnabled && IsVisible()) PanelManager::Get<loadout::LoadoutPanelView>()->Show();
    });
}

// Can be called on a visible page: it then only renews its place behind the navigation bar and
// ends the weapon trial, without filling the page or showing the other panels again.
void MissionPage::Show() {
    View().SetBehindOf(PanelManager::Get<ui::NavigationBarView>()->GetObject());
    Asset<trial::TryWeaponSystem>().DisableLastTriedWeapon();
    if (IsVisible()) return;

    // The plain call, made on each opening; a win is played separately by MapProgression.
    mapView->Progression(false);
    const ChapterManager& campaign = *ChapterManager::Instance();
    missionNumberText->SetText(FormatText("{0}", campaign.CurrentLevelID()));
    progressPanel->Init(campaign.GetLevelInfo(), campaign.GetChapterItem());
    View().Show();
    PanelManager::Get<loadout::LoadoutPanelView>()->Show();
    PanelManager::Get<ui::CurrencyView>()->Show();
    ShowEnergy();
}

// Called on opening and at each change of the energy switch, so it has to handle both directions:
// it shows the counter when energy is in use and hides it when it is not.
void MissionPage::ShowEnergy() {
    const bool usesEnergy = energySystem->energySystemEnabled->Get();
    energyCostContainer->SetActive(usesEnergy);
    playEnergyCostText->SetText(FormatText("-{0}", playEnergyCost->Get()));
    if (usesEnergy) {
        // Get is used where the counter is needed, and Find where it only has to go: with no
        // counter there, Find gives null and nothing is left to do.
        PanelManager::Get<energy::EnergyView>()->Show();
    } else if (auto* counter = PanelManager::Find<energy::EnergyView>()) {
        counter->Hide();
    }
}

// The summary is a panel of its own, so hiding the page's view would leave it on screen.
void MissionPage::Hide() {
    View().Hide();
    if (auto* summary = PanelManager::Find<loadout::LoadoutPanelView>()) summary->Hide();
}

// The energy check comes before the advice, so a player who cannot pay is sent to the store and
// does not use up this page's one suggestion.
void MissionPage::ButtonPlay() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    if (!energySystem->CanAfford(playEnergyCost->Get())) {
        ui::LineInfoManager::Show(Translate(TEXT_KEY("not_enough_energy")));
        return PanelManager::Get<energy::EnergyStorePage>()->Show();
    }
    const loadout::UpgradeSuggestion advice = Asset<loadout::UpgradeSuggestionSystem>().CheckUpgradeSuggestion();
    // The exchange runs only when there is a suggestion, so a press without one leaves the flag
    // set. The first press with advice opens the suggestion page, which is handed Play as its
    // callback; later presses on this page go straight to Play.
    if (!advice.suggest || !std::exchange(_isFirstSuggest, false)) return Play();
    PanelManager::Get<loadout::UpgradeSuggestionPage>()->Show(advice.weaponKey, advice.requiredDamage,
                                                              {this, &MissionPage::Play});
}

// Takes the energy without checking it, which ButtonPlay has done by then. The loading panel is
// put up before the level is started, so that it covers the change.
void MissionPage::Play() {
    energySystem->Spend(playEnergyCost->Get());
    Hide();
    PanelManager::Get<ui::LoadingPanel>()->Show();
    PanelManager::Get<ui::NavigationBarView>()->Hide();
    ChapterManager::Instance()->PlayProgressionLevel();
}

void MissionPage::ClickSettingsPageButton() {
    PanelManager::Get<ui::PausePage>()->Show();
}

// Plays a win on the map once: the flag is cleared before the map moves, so another call returns
// at once until the next win.
void MissionPage::MapProgression() {
    if (!missionComplete->Get()) return;
    missionComplete->Set(false);
    const ChapterManager& campaign = *ChapterManager::Instance();
    // The index has already moved past the mission won, hence the - 1: at index 10, mission 9 is
    // looked up. If its chapter differs from that of the present level, the win closed a chapter,
    // and the map is told so.
    const chapters::LevelInfo won = campaign.GetLevelInfo(true, currentMissionIndex->Get() - 1);
    mapView->Progression(won.chapterIndex != campaign.GetLevelInfo().chapterIndex);
}

}  // namespace game::mission_menu
