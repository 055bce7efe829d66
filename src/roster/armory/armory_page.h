#pragma once

#include "combat/weapons/weapon_type.h"
#include "shell/ui/page.h"

namespace game::store {
class ChestRewardedItem;
enum class StoreCategory;
}  // namespace game::store
namespace game::weapons {
class WeaponSystem;
}
namespace game::widgets {
class TabButtonGroup;
class UpgradeBar;
}  // namespace game::widgets

namespace game::armory {

class ArmoryTabView;
class WeaponDownloadingInfo;

/// The Weapon tab of the menu: one ArmoryTabView for each type of weapon, around a shared preview and upgrade block.
class ArmoryPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    void Show();
    void Hide();
    void Focus(weapons::WeaponType type) { OnTabSwitched(static_cast<int>(type)); }
    /// Switches the navigation bar to the armory, and that to the tab of `type`.
    static void Open(weapons::WeaponType type);
    void OnTabSwitched(int index);
    /// Refreshes the open tab, if there is one.
    void UpdateState();
    /// The cell of the open tab; null when there is none for that key.
    Object* GetItemView(std::string_view weaponKey) const;
    /// Where a tap leads to that weapon: its cell while its type's tab is open, else the button of that tab.
    Object* WayTo(weapons::WeaponType type, std::string_view weaponKey) const;
    /// Opens the store as a pop-up and ends when that is closed, with the open tab refreshed: whichever section it
    /// opens on, the player may take and equip a weapon there.
    Routine StoreProgress(store::StoreCategory category);

    /// Null while the page is hidden.
    Ref<ArmoryTabView> CurrentTab;
    Ref<Object> upgradePointTarget;
    Ref<WeaponDownloadingInfo> downloadingInfo;

private:
    void OnStart() override;

    weapons::WeaponSystem* weaponSystem = nullptr;
    Ref<widgets::TabButtonGroup> tabButtonGroup;
    Ref<widgets::UpgradeBar> upgradeBar;
    Ref<store::ChestRewardedItem> chestRewardedItem;
    /// By weapon type.
    std::vector<Ref<ArmoryTabView>> tabViews;
};

}  // namespace game::armory
