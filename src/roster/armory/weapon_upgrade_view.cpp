/*
 * Connects the generic upgrade block on its object to the weapon system for one weapon. Init must
 * be given an owned weapon, as it fills the block from that weapon's record. An upgrade runs
 * through OnUpgrade, while the other callback opens the store through the armory page, which
 * refreshes the open tab once the store closes.
 */
#include "roster/armory/weapon_upgrade_view.h"

#include "combat/weapons/weapon_system.h"
#include "economy/store/store_page.h"
#include "roster/armory/armory_page.h"
#include "roster/widgets/spending.h"
#include "roster/widgets/upgrade_view.h"

namespace game::armory {

REGISTER_COMPONENT(WeaponUpgradeView);

namespace {
constexpr const char* Placement = "weapon_upgrade";
}

void WeaponUpgradeView::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Child("upgradeView", upgradeView, ".");
    fields.Child("armoryPage", armoryPage, "..");
    fields.Shared("money", money);
}

void WeaponUpgradeView::Init(std::string selectedItemKey, Callback<> upgradeCompletedCallback) {
    _selectedItemKey = std::move(selectedItemKey);
    _upgradeCompleteCallback = std::move(upgradeCompletedCallback);
    upgradeView->Init(widgets::UpgradeState::Of(*weaponSystem, *weaponSystem->GetWeaponInfo(_selectedItemKey)), true,
                      Placement, {this, &WeaponUpgradeView::OnUpgrade},
                      {this, [this] { StartRoutine(armoryPage->StoreProgress(store::StorePage::Category::Money)); }});
}

void WeaponUpgradeView::Hide() {
    upgradeView->Hide();
}

void WeaponUpgradeView::OnUpgrade(bool withAds) {
    // Read before Upgrade, after which the price could be that of the next level.
    const int price = weaponSystem->GetUpgradePrice(_selectedItemKey);
    weaponSystem->Upgrade(_selectedItemKey);
    _upgradeCompleteCallback();
    // The balance is read after the upgrade; one made through ads is not reported as spending.
    if (!withAds) widgets::TrackSpending(Placement, price, money->Get());
}

}  // namespace game::armory
