#include "shell/ui/navigation/armory_page_navigation_item.h"

#include "combat/weapons/weapon_system.h"
#include "platform/ui/effects.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::ui {

REGISTER_COMPONENT(ArmoryPageNavigationItem);

void ArmoryPageNavigationItem::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("money", money);
    fields.Child("actionIndicator", actionIndicator, "Indicator");
    fields.Child("upgradeInfoShiny", upgradeInfoShiny, "Plate");
}

void ArmoryPageNavigationItem::OnStart() {
    PanelManager::Get<NavigationBarView>()->View().onShow.Listen(this, &ArmoryPageNavigationItem::UpdateView);
    money->OnChanged.Listen(this, &ArmoryPageNavigationItem::UpdateView);
    weaponSystem->OnUpgrade.Listen(this, &ArmoryPageNavigationItem::UpdateView);
}

void ArmoryPageNavigationItem::ShowUpgradeAnimation() {
    upgradeInfoShiny->Play();
}

void ArmoryPageNavigationItem::UpdateView() {
    actionIndicator->SetActive(weaponSystem->IsAnyUpgradeAvailable());
}

}  // namespace game::ui
