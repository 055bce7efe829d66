/*
 * Keeps one weapon tab open at a time and ties it to the tab strip, the free crate and the store
 * pop-up. A switch, whether from the strip or from code, goes through OnTabSwitched, which hides
 * the old tab, records the new one in CurrentTab and shows it. Hide clears CurrentTab, and the
 * calls that refresh or search the open tab do nothing or give null while it is empty.
 */
#include "roster/armory/armory_page.h"

#include "combat/weapons/weapon_system.h"
#include "economy/chests/chest_page.h"
#include "economy/store/rewarded_items.h"
#include "economy/store/store_page.h"
#include "platform/ui/ui.h"
#include "roster/armory/armory_tab_view.h"
#include "roster/armory/weapon_downloading_info.h"
#include "roster/widgets/tab_button_group.h"
#include "roster/widgets/upgrade_bar.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::armory {

REGISTER_COMPONENT(ArmoryPage);

namespace {

using ui::NavigationBarView;
using ui::PanelManager;

constexpr std::size_t WeaponTypeCount = 3;
constexpr int FreeCrateSlot = 0;

}  // namespace

void ArmoryPage::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Child("tabButtonGroup", tabButtonGroup, "Tabs");
    fields.Child("upgradeBar", upgradeBar);
    fields.Child("downloadingInfo", downloadingInfo);
    fields.Require("tabViews", tabViews);
    fields.Child("chestRewardedItem", chestRewardedItem, "FreeCrate");
    fields.Child("upgradePointTarget", upgradePointTarget);
}

void ArmoryPage::Check() const {
    Page::Check();
    // Tabs are picked by the numeric value of the weapon type, so a missing or extra entry is
    // refused here.
    if (tabViews.size() != WeaponTypeCount) throw ContentError("tabViews: expected one for each type of weapon");
}

void ArmoryPage::OnStart() {
    // Not in OnCreate: the strip announces its first tab there, before the tabs are ready.
    tabButtonGroup->onSwitched.Listen(this, &ArmoryPage::OnTabSwitched);
}

void ArmoryPage::Show() {
    chestRewardedItem->Init("SmallCrate", FreeCrateSlot, chests::ChestPage::BackTo(NavigationBarView::Tab::Weapon));
    upgradeBar->Init(weaponSystem->GetMaxLevel());
    // Covers the closed tabs too, since their upgrade icons do not wait for them to be opened.
    for (ArmoryTabView* tab : tabViews) tab->UpdateTabUpgradeInfo();
    // CurrentTab is null after Hide, so this opens the strip's active tab even when it is the one
    // that was open last time.
    OnTabSwitched(tabButtonGroup->ActiveTab());
    View().Show();
    View().SetBehindOf(PanelManager::Get<NavigationBarView>()->GetObject());
    analytics::AnalyticsController::TrackPanelOpenEvent("armory");
}

void ArmoryPage::Hide() {
    if (CurrentTab) CurrentTab->Hide();
    // Without this, the next Show would stop at the same-tab check in OnTabSwitched and leave the
    // tab hidden.
    CurrentTab = nullptr;
    View().Hide();
}

void ArmoryPage::Open(weapons::WeaponType type) {
    PanelManager::Get<NavigationBarView>()->Show(NavigationBarView::Tab::Weapon);
    PanelManager::Get<ArmoryPage>()->Focus(type);
}

void ArmoryPage::OnTabSwitched(int index) {
    // With three tabs, 0 to 2 pass; -1 or 3 leaves the open tab as it is.
    if (index < 0 || index >= std::ssize(tabViews)) return;
    ArmoryTabView* tab = tabViews[static_cast<std::size_t>(index)];
    if (tab == CurrentTab.Get()) return;

    if (CurrentTab) CurrentTab->Hide();
    // Set before the strip is clicked below: if that click announces the switch, the nested call
    // finds this tab already current and returns.
    CurrentTab = tab;
    // A tap on the strip has clicked already.
    if (tabButtonGroup->ActiveTab() != index) tabButtonGroup->OnButtonClicked(index);
    tab->Show();
}

void ArmoryPage::UpdateState() {
    if (CurrentTab) CurrentTab->UpdateState();
}

Routine ArmoryPage::StoreProgress(store::StoreCategory category) {
    co_await store::StorePage::ShowPopupAndWait(category);
    // If the page was hidden while the store was open, there is no current tab and this does
    // nothing.
    UpdateState();
}

Object* ArmoryPage::GetItemView(std::string_view weaponKey) const {
    return CurrentTab ? CurrentTab->GetItemView(weaponKey) : nullptr;
}

Object* ArmoryPage::WayTo(weapons::WeaponType type, std::string_view weaponKey) const {
    const auto index = static_cast<std::size_t>(type);
    if (index >= tabViews.size()) return nullptr;
    // With tab 0 open, a weapon of type 1 leads to button 1, and a weapon of type 0 to its own
    // cell. While the page is hidden no tab matches, so the answer is the button.
    if (CurrentTab && CurrentTab.Get() == tabViews[index].Get()) return GetItemView(weaponKey);
    return tabButtonGroup->TabButton(static_cast<int>(index));
}

}  // namespace game::armory
