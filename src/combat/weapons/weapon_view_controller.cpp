/*
 * Equips the carried weapon and, in each LateUpdate, moves its slot to the pivot of the hand that
 * holds it. EquipWeapon comes first: it sets the model without which LateUpdate does nothing.
 */
#include "combat/weapons/weapon_view_controller.h"

#include "combat/agents/soldier_view.h"
#include "combat/weapons/async_mesh_loader.h"
#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_system.h"
#include "combat/weapons/weapon_view.h"
#include "platform/animation/animator.h"

namespace game::weapons {

REGISTER_COMPONENT(WeaponViewController);

void WeaponViewController::Describe(Fields& fields) {
    fields.Child("primarySlot", primarySlot);
    fields.Child("soldierView", soldierView);
    fields.Shared("weaponSystem", weaponSystem);
}

void WeaponViewController::EquipWeapon(const std::string& primaryKey) {
    _primaryWeaponModel = &weaponSystem->GetModel(primaryKey);
    // The animator gets the enum's number: 0 for Rifle, 1 for Sniper, 2 for MachineGun.
    soldierView->CurrentSoldier()->animator->SetFloat("weapon_type", static_cast<float>(_primaryWeaponModel->type));
    _useRightHand = true;
    primarySlot->Equip(primaryKey);
    primarySlot->CurrentFireController()->GetInChildren<AsyncMeshLoader>()->LoadDefaultAsset();
}

void WeaponViewController::SwitchWeaponHand() {
    const agents::SoldierItem& body = *soldierView->CurrentSoldier();
    // A body may have one animated socket for both hands, which must not be moved from here.
    if (_useRightHand && body.primaryLeftWeaponPivot.Get() != body.primaryRightWeaponPivot.Get()) {
        const Object& slot = primarySlot->GetObject();
        // Without this the next LateUpdate would make the weapon jump to the left pivot's old
        // pose. On the way back no pivot is moved, and the weapon goes to the right one.
        body.primaryLeftWeaponPivot->SetPose(slot.Position(), slot.Rotation());
    }
    _useRightHand = !_useRightHand;
}

void WeaponViewController::LateUpdate() {
    if (!_primaryWeaponModel) return;
    const agents::SoldierItem& body = *soldierView->CurrentSoldier();
    const Object& hand = _useRightHand ? *body.primaryRightWeaponPivot : *body.primaryLeftWeaponPivot;
    primarySlot->GetObject().SetPose(hand.Position(), hand.Rotation());
}

}  // namespace game::weapons
