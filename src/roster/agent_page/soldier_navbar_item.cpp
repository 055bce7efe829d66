/*
 * Ties a navigation bar tab to the soldier page. The bar item's callbacks open and close the page,
 * while changes to money, the current soldier or its upgrades refresh the indicator. The lock and
 * the onboarding label are worked out again in UpdateView, at the start and whenever the
 * navigation bar is shown.
 */
#include "roster/agent_page/soldier_navbar_item.h"

#include "combat/agents/soldier_system.h"
#include "platform/ui/ui.h"
#include "roster/agent_page/soldier_page.h"
#include "shell/ui/navigation/locked_navbar_item.h"
#include "shell/ui/navigation/nav_bar_item.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::agent_page {

REGISTER_COMPONENT(SoldierNavbarItem);

void SoldierNavbarItem::Describe(Fields& fields) {
    fields.Shared("soldierSystem", soldierSystem);
    fields.Child("indicator", indicator);
    fields.Child("onboardingInfo", onboardingInfo);
    fields.Child("lockedNavbarItem", lockedNavbarItem, ".");
    fields.Child("upgradeInfoShiny", upgradeInfoShiny, "Plate");
    fields.Shared("money", money);
}

void SoldierNavbarItem::OnCreate() {
    auto* item = Get<ui::NavBarItem>();
    item->itemButton->onClick.Listen(this, &SoldierNavbarItem::OnClick);
    item->onShowCallback.Listen(this, &SoldierNavbarItem::OnShow);
    item->onHideCallback.Listen(this, &SoldierNavbarItem::OnHide);
    GetInParent<ui::NavigationBarView>()->View().onShow.Listen(this, &SoldierNavbarItem::UpdateView);
    money->OnChanged.Listen(this, &SoldierNavbarItem::UpdateIndicator);
    soldierSystem->currentSoldierKey->OnChanged.Listen(this, &SoldierNavbarItem::UpdateIndicator);
    soldierSystem->onUpgrade.Listen(this, &SoldierNavbarItem::UpdateIndicator);
}

void SoldierNavbarItem::ShowUpgradeAnimation() {
    upgradeInfoShiny->Play();
}

void SoldierNavbarItem::UpdateView() {
    const bool isNew = soldierSystem->agentOnboarding->Get();
    // Lock and label both need the onboarding flag, and IsActive chooses between them, so they
    // never show together. The second argument is the number of levels to go: a start at index 5
    // and a current index of 3 give 2.
    lockedNavbarItem->Show(isNew && !soldierSystem->IsActive(),
                           soldierSystem->agentStartLevelIndex->Get() - soldierSystem->currentLevelIndex->Get());
    onboardingInfo->SetActive(isNew && soldierSystem->IsActive());
    UpdateIndicator();
}

void SoldierNavbarItem::UpdateIndicator() {
    indicator->SetActive(soldierSystem->IsUpgradeAvailable(soldierSystem->currentSoldierKey->Get()));
}

void SoldierNavbarItem::OnClick() {
    // Only the lock reacts to the click itself; the page opens through onShowCallback.
    lockedNavbarItem->OnClick();
}

void SoldierNavbarItem::OnShow() {
    // Hidden by hand, as showing the page clears the onboarding flag but does not run UpdateView.
    onboardingInfo->SetActive(false);
    _soldierPage = ui::PanelManager::Get<SoldierPage>();
    _soldierPage->Show();
}

void SoldierNavbarItem::OnHide() {
    // A hide may come with no show before it, when there is no page yet.
    if (_soldierPage) _soldierPage->Hide();
    _soldierPage = nullptr;
}

}  // namespace game::agent_page
