#pragma once

// The rows of the store. Each list is a shared value list, authored in content/variables/store.json.

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace game::store {

struct CurrencyPacketData {
    void Describe(Fields& fields);

    std::string productKey;
    std::string name;
    int amount = 0;
    int bonusPercent = 0;
    Sprite icon;
};
using CurrencyPacketList = ValueList<CurrencyPacketData>;

/// The picture of the last pack that does not hold more than `amount`; none if they all do.
Sprite PackIconFor(const CurrencyPacketList& packs, int amount);

/// Prices are gold.
struct ConsumablePacketData {
    void Describe(Fields& fields);

    /// Also the name of its picture and the key of its title.
    std::string key;
    int price = 0;
    int amount = 0;
};

struct ChestProductData {
    void Describe(Fields& fields);

    std::string chestKey, chestName;
    int chestPrice = 0;
};

struct PremiumWeaponProduct {
    void Describe(Fields& fields);

    std::string weaponKey, purchaseID;
};

}  // namespace game::store
