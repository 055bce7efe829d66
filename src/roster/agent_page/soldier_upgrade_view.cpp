/*
 * Connects the generic upgrade block on its object to the soldier system for one agent. Init fills
 * the block from the agent's record and hands it two callbacks, one to upgrade and one that opens
 * the store at its money section. A press then runs OnUpgrade, which upgrades, tells the owner and
 * reports the spending.
 */
#include "roster/agent_page/soldier_upgrade_view.h"

#include "combat/agents/soldier_system.h"
#include "economy/store/store_page.h"
#include "roster/widgets/spending.h"
#include "roster/widgets/upgrade_view.h"

#include <fmt/format.h>

namespace game::agent_page {

REGISTER_COMPONENT(SoldierUpgradeView);

namespace {
constexpr const char* Placement = "agent_upgrade";
}

void SoldierUpgradeView::Describe(Fields& fields) {
    fields.Shared("soldierSystem", soldierSystem);
    fields.Child("upgradeView", upgradeView, ".");
    fields.Shared("money", money);
}

void SoldierUpgradeView::Init(std::string selectedItemKey, Callback<> upgradeCompletedCallback) {
    _selectedItemKey = std::move(selectedItemKey);
    _upgradeCompleteCallback = std::move(upgradeCompletedCallback);
    upgradeView->Init(
        widgets::UpgradeState::Of(*soldierSystem, *soldierSystem->GetAgentInfo(_selectedItemKey)), true, Placement,
        {this, &SoldierUpgradeView::OnUpgrade},
        {this, [this] { StartRoutine(store::StorePage::ShowPopupAndWait(store::StorePage::Category::Money)); }});
}

void SoldierUpgradeView::Hide() {
    upgradeView->Hide();
}

void SoldierUpgradeView::OnUpgrade(bool withAds) {
    // Price and level are taken before Upgrade runs, so that the reports describe the step just
    // bought and not the next one.
    const int price = soldierSystem->GetUpgradePrice(_selectedItemKey);
    const int levelBefore = soldierSystem->GetAgentInfo(_selectedItemKey)->level;
    analytics::AnalyticsController::DesignEvent(
        fmt::format("Agent_Upgrade:{}:{}", soldierSystem->GetModel(_selectedItemKey).name, levelBefore));
    soldierSystem->Upgrade(_selectedItemKey);
    _upgradeCompleteCallback();
    // An upgrade through ads is not reported as spending.
    if (!withAds) widgets::TrackSpending(Placement, price, money->Get());
}

}  // namespace game::agent_page
