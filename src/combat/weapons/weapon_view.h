#pragma once

#include "shell/game.h"

namespace game::weapons {

class PlayerFireController;
class WeaponSystem;

/// A slot that holds at most one weapon object: in the soldier's hands, on a gun post or in a preview.
class WeaponView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Keeps the weapon object when it already holds that key.
    void Equip(const std::string& weaponKey);
    void UnEquip();
    /// Empty, and null, while the slot is.
    const std::string& WeaponKey() const { return _weaponKey; }
    PlayerFireController* CurrentFireController() const { return _fireController; }

private:
    WeaponSystem* weaponSystem = nullptr;
    std::string _weaponKey;
    Ref<PlayerFireController> _fireController;
};

}  // namespace game::weapons
