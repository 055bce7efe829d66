#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class ScrollView;
class Text;
}  // namespace platform
namespace game::agents {
class SoldierSystem;
}
namespace game::offers {
class OfferSystem;
}
namespace game::previews {
class RenderTextureView;
}
namespace game::ui {
class PurchaseButton;
}
namespace game::widgets {
class StatBar;
class UpgradeBar;
}  // namespace game::widgets

namespace game::agent_page {

class SoldierUIItem;
class SoldierUpgradeView;

/// The Soldier tab of the menu: every agent, and the selected one's figure and numbers with the one action that fits.
class SoldierPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void Show(bool withBackButton = false);
    void Hide();
    void ItemSelected(std::string key, bool statAnimation);
    void Equip(std::string key);
    /// The cell of that agent; null when there is none.
    Object* GetItemView(std::string_view key) const;

    /// In the order of the catalogue; the list shows them in reverse.
    std::vector<Ref<SoldierUIItem>> AgentItems;
    std::string SelectedItemKey;
    Ref<Object> upgradePointTarget;

private:
    void OnCreate() override;
    void CreateItems();
    void ShowAction();
    void SetStatInfo(bool isAnimated);
    void BuySoldier();
    void OnButtonOfferClicked();
    Routine VisitOffer();
    Routine FocusEquippedAgent();

    agents::SoldierSystem* soldierSystem = nullptr;
    offers::OfferSystem* offerSystem = nullptr;
    Ref<widgets::UpgradeBar> upgradeBar;
    Ref<ScrollView> agentScroll;
    Ref<Text> agentNameLabel;
    Ref<ui::PurchaseButton> buyButton;
    Ref<Button> equipButton, backButton, buttonOffer;
    Ref<Object> parent;
    TemplatePath cellTemplate;
    Ref<SoldierUpgradeView> soldierUpgradeView;
    Ref<previews::RenderTextureView> renderTextureView;
    Ref<widgets::StatBar> healthStatBar, reloadSpeedBar, stability;
    StringVariable* currentRifleKey = nullptr;
    StringVariable* currentSniperKey = nullptr;
};

}  // namespace game::agent_page
