/*
 * Ties a tab to the armory page and keeps the tab's upgrade mark current. The tab's show and hide
 * signals open and close the page. Changes of money, of the equipped weapons or of upgrades, and
 * the bar's own appearance, lead to one refresh that asks the weapon system afresh.
 */
#include "shell/ui/navigation/armory_page_navigation_item.h"

#include "combat/weapons/weapon_system.h"
#include "platform/ui/effects.h"
#include "roster/armory/armory_page.h"
#include "shell/ui/navigation/nav_bar_item.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::ui {

REGISTER_COMPONENT(ArmoryPageNavigationItem);

void ArmoryPageNavigationItem::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("money", money);
    fields.Child("actionIndicator", actionIndicator, "Indicator");
    fields.Child("upgradeInfoShiny", upgradeInfoShiny, "Plate");
}

void ArmoryPageNavigationItem::OnCreate() {
    Get<NavBarItem>()->onShowCallback.Listen(this, [] { PanelManager::Get<armory::ArmoryPage>()->Show(); });
    Get<NavBarItem>()->onHideCallback.Listen(this, [] {
        // Find, unlike Get, does not load the page merely to hide it.
        if (auto* page = PanelManager::Find<armory::ArmoryPage>()) page->Hide();
    });
}

void ArmoryPageNavigationItem::OnStart() {
    PanelManager::Get<NavigationBarView>()->View().onShow.Listen(this, &ArmoryPageNavigationItem::UpdateView);
    money->OnChanged.Listen(this, &ArmoryPageNavigationItem::UpdateView);
    // Equipping another weapon can change the answer while money and upgrades stay as they are.
    for (StringVariable* equipped :
         {weaponSystem->currentRifleKey, weaponSystem->currentSniperKey, weaponSystem->currentMachineGunKey}) {
        equipped->OnChanged.Listen(this, &ArmoryPageNavigationItem::UpdateView);
    }
    weaponSystem->OnUpgrade.Listen(this, &ArmoryPageNavigationItem::UpdateView);
}

void ArmoryPageNavigationItem::ShowUpgradeAnimation() {
    upgradeInfoShiny->Play();
}

void ArmoryPageNavigationItem::UpdateView() {
    actionIndicator->SetActive(weaponSystem->IsAnyUpgradeAvailable());
}

}  // namespace game::ui
