#pragma once

#include "shell/game.h"

namespace platform {
class Shine;
}
namespace game::agents {
class SoldierSystem;
}
namespace game::ui {
class LockedNavbarItem;
}

namespace game::agent_page {

class SoldierPage;

/// On the Soldier tab: opens the page, and shows the lock, the "new" label and the upgrade dot. PanelManager finds it.
class SoldierNavbarItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowUpgradeAnimation();

private:
    void OnCreate() override;
    void OnStart() override { UpdateView(); }
    void OnClick();
    void OnShow();
    void OnHide();
    void UpdateView();
    void UpdateIndicator();

    agents::SoldierSystem* soldierSystem = nullptr;
    Ref<Object> indicator, onboardingInfo;
    Ref<ui::LockedNavbarItem> lockedNavbarItem;
    Ref<Shine> upgradeInfoShiny;
    IntVariable* money = nullptr;
    Ref<SoldierPage> _soldierPage;
};

}  // namespace game::agent_page
