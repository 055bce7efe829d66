#pragma once

#include "shell/game.h"

namespace platform {
class Shine;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::ui {

/// On the weapons tab: opens the armory, and shows whether an equipped weapon can be upgraded. Reached through
/// PanelManager::Get.
class ArmoryPageNavigationItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowUpgradeAnimation();

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateView();

    weapons::WeaponSystem* weaponSystem = nullptr;
    IntVariable* money = nullptr;
    Ref<Object> actionIndicator;
    Ref<Shine> upgradeInfoShiny;
};

}  // namespace game::ui
