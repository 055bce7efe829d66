#pragma once

#include "shell/ui/page.h"

namespace game::loadout {

class LoadoutConsumableItem;
class LoadoutSoldierItem;
class LoadoutWeaponItem;

/// On the Mission tab: what the player takes into the next mission, as it was when the panel was shown, or when
/// he came back from the store that one of its items opened.
class LoadoutPanelView final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// Does nothing while the loadout is switched off.
    void Show();
    void Hide() { View().Hide(); }
    /// Reads the items again, as after a visit to the store that they led to.
    void Refresh();

private:
    void OnCreate() override;

    Ref<LoadoutWeaponItem> weaponItem;
    Ref<LoadoutSoldierItem> soldierItem;
    Ref<LoadoutConsumableItem> grenadeItem, medkitItem;
    BoolVariable* loadoutEnabled = nullptr;
};

}  // namespace game::loadout
