#pragma once

#include "shell/game.h"

namespace game::weapons {
class WeaponSystem;
}
namespace game::widgets {
class UpgradeView;
}

namespace game::armory {

class ArmoryPage;

/// Drives the upgrade block on its object for a weapon.
class WeaponUpgradeView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The weapon must be owned.
    void Init(std::string selectedItemKey, Callback<> upgradeCompletedCallback);
    void Hide();

private:
    void OnUpgrade(bool withAds);

    weapons::WeaponSystem* weaponSystem = nullptr;
    Ref<widgets::UpgradeView> upgradeView;
    Ref<ArmoryPage> armoryPage;
    IntVariable* money = nullptr;
    std::string _selectedItemKey;
    Callback<> _upgradeCompleteCallback;
};

}  // namespace game::armory
