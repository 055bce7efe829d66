/*
 * Fills and empties one weapon slot, replacing the old weapon object before a new one is made from
 * its catalogue template.
 */
#include "combat/weapons/weapon_view.h"

#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_system.h"

namespace game::weapons {

REGISTER_COMPONENT(WeaponView);

void WeaponView::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
}

void WeaponView::Equip(const std::string& weaponKey) {
    // Also covers a caller that passes WeaponKey() itself, a reference that UnEquip would clear
    // before its use.
    if (weaponKey == _weaponKey) return;
    UnEquip();
    _weaponKey = weaponKey;
    _fireController = Instantiate<PlayerFireController>(weaponSystem->GetModel(weaponKey).templatePath, &GetObject());
}

void WeaponView::UnEquip() {
    if (_fireController) {
        _fireController->GetObject().SetActive(false);
        _fireController->GetObject().Destroy();
    }
    _fireController = nullptr;
    _weaponKey.clear();
}

}  // namespace game::weapons
