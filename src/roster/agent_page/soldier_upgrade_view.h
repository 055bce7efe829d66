#pragma once

#include "shell/game.h"

namespace game::agents {
class SoldierSystem;
}
namespace game::widgets {
class UpgradeView;
}

namespace game::agent_page {

/// Drives the upgrade block on its object for an agent.
class SoldierUpgradeView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The agent must be owned.
    void Init(std::string selectedItemKey, Callback<> upgradeCompletedCallback);
    void Hide();

private:
    void OnUpgrade(bool withAds);

    agents::SoldierSystem* soldierSystem = nullptr;
    Ref<widgets::UpgradeView> upgradeView;
    IntVariable* money = nullptr;
    std::string _selectedItemKey;
    Callback<> _upgradeCompleteCallback;
};

}  // namespace game::agent_page
