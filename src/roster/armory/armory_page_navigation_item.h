#pragma once

#include "shell/game.h"

namespace platform {
class Shine;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::armory {

class ArmoryPage;

/// On the Weapon tab: opens the armory, and shows a dot while an equipped weapon can be upgraded. PanelManager finds
/// it.
class ArmoryPageNavigationItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowUpgradeAnimation();

private:
    void OnCreate() override;
    void OnShow();
    void OnHide();
    void UpdateView();

    weapons::WeaponSystem* weaponSystem = nullptr;
    IntVariable* money = nullptr;
    Ref<Object> actionIndicator;
    Ref<Shine> upgradeInfoShiny;
    Ref<ArmoryPage> _armoryPage;
};

}  // namespace game::armory
