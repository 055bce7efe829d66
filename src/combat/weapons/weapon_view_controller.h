#pragma once

#include "combat/weapons/weapon_model.h"

namespace game::agents {
class SoldierView;
}

namespace game::weapons {

class WeaponSystem;
class WeaponView;

/// Keeps the carried weapon in one of the soldier's hands.
class WeaponViewController final : public Component {
public:
    void Describe(Fields& fields) override;

    void EquipWeapon(const std::string& primaryKey);
    /// The weapon stays where it is as the left hand takes it.
    void SwitchWeaponHand();
    /// Null before the first weapon is equipped.
    const WeaponModel* PrimaryWeaponModel() const { return _primaryWeaponModel; }

    Ref<WeaponView> primarySlot;

private:
    void LateUpdate() override;

    Ref<agents::SoldierView> soldierView;
    WeaponSystem* weaponSystem = nullptr;
    const WeaponModel* _primaryWeaponModel = nullptr;
    bool _useRightHand = true;
};

}  // namespace game::weapons
