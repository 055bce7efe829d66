#pragma once

#include "shell/game.h"

namespace game::weapons {
class WeaponSystem;
}
namespace game::widgets {
class ScrollUIItem;
}

namespace game::armory {

/// One weapon in the armory's list.
class WeaponUIItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string weaponKey, Callback<std::string> onSelected);
    /// Reads all that it shows from the weapon system and the live offers.
    void Refresh(const std::string& selectedItemKey);
    void SetSelected(const std::string& selectedItemKey);
    const std::string& Key() const { return _weaponKey; }

    /// Its place in the list: owned, on offer, for sale, then the locked ones by the missions that they are away.
    int OrderRank = 0;

private:
    Ref<widgets::ScrollUIItem> item;
    weapons::WeaponSystem* weaponSystem = nullptr;
    std::string _weaponKey;
    Callback<std::string> _onSelected;
};

}  // namespace game::armory
