#include "economy/battle_pass/battle_pass_page.h"
#include "economy/battle_pass/battle_pass_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/panel_manager.h"

namespace game::battle_pass {

/// The way to the pass on the Mission tab, with its level and the missions that wait to be claimed.
class BattlePassInfo final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("battlePassSystem", battlePassSystem);
        fields.Child("levelText", levelText, "Level/Label");
        fields.Shared("battlePassEnabled", battlePassEnabled);
        fields.Child("chapterProgressionInfo", chapterProgressionInfo);
        fields.Child("expBar", expBar);
        fields.Child("missionCompleteInfo", missionCompleteInfo);
        fields.Child("claimableTaskCountText", claimableTaskCountText, "MissionCompleteInfo/Label");
        fields.Child("playerPathButton", playerPathButton, ".");
    }

private:
    void OnCreate() override {
        chapterProgressionInfo->SetActive(!battlePassEnabled->Get());
        if (!battlePassSystem->IsActive()) return GetObject().SetActive(false);
        battlePassSystem->claimableTaskCount->OnChanged.Listen(this, &BattlePassInfo::ShowCount);
        // The language can be changed from the settings, which open over this tab.
        Use<Localization>().OnLanguageChanged.Listen(
            this, [this] { ShowCount(battlePassSystem->claimableTaskCount->Get()); });
        playerPathButton->onClick.Listen(this, [] {
            ui::PanelManager::Get<ui::NavigationBarView>()->Hide();
            ui::PanelManager::Get<BattlePassPage>()->Show(false);
            audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
        });
        // A season that ends under the Mission tab begins the pass again at level 1.
        battlePassSystem->OnSeasonCreated.Listen(this, [this] {
            ShowLevel();
            expBar->SetValue(battlePassSystem->LevelProgress());
        });
        ShowLevel();
        ShowCount(battlePassSystem->claimableTaskCount->Get());
    }

    void OnStart() override { expBar->SetValue(battlePassSystem->LevelProgress()); }

    void ShowLevel() { levelText->SetText(std::to_string(battlePassSystem->passLevel->Get())); }

    void ShowCount(int count) {
        missionCompleteInfo->SetActive(count > 0);
        claimableTaskCountText->SetText(Translate(TEXT_KEY("mission_completed"), count));
    }

    BattlePassSystem* battlePassSystem = nullptr;
    BoolVariable* battlePassEnabled = nullptr;
    Ref<Text> levelText, claimableTaskCountText;
    Ref<Slider> expBar;
    Ref<Object> missionCompleteInfo;
    /// Stands in its place in a game without the pass.
    Ref<Object> chapterProgressionInfo;
    Ref<Button> playerPathButton;
};
REGISTER_COMPONENT(BattlePassInfo);

}  // namespace game::battle_pass
