#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
namespace game::energy {
class EnergySystem;
}
namespace game::results {
class ChapterProgressPanel;
}

namespace game::mission_menu {

class ProgressionMapView;

/// The home screen of the menu. Every visit to its tab makes a new one.
class MissionPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void ButtonPlay();
    void Play();
    void ClickSettingsPageButton();

    /// The menu's pop-ups, each awaited before the next. It belongs to no page, since some of them replace this one,
    /// and it ends early when the menu is left.
    static Routine ShowUpsell(bool isLogin);
    void MapProgression();

    Ref<Object> playButtonPointTarget;

private:
    void OnCreate() override;
    void ShowEnergy();

    Ref<Button> playButton, settingsButton;
    Ref<Text> missionNumberText;
    Ref<results::ChapterProgressPanel> progressPanel;
    Ref<ProgressionMapView> mapView;
    Ref<Object> energyCostContainer;
    Ref<Text> playEnergyCostText;
    energy::EnergySystem* energySystem = nullptr;
    IntVariable* playEnergyCost = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    BoolVariable* missionComplete = nullptr;
    BoolVariable* loadoutEnabled = nullptr;
    bool _isFirstSuggest = true;
};

}  // namespace game::mission_menu
