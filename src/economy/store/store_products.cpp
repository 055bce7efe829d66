/*
 * Describes the fields of the store's rows, and picks a picture for an amount of currency from the
 * packs.
 */
#include "economy/store/store_products.h"

namespace game::store {

void CurrencyPacketData::Describe(Fields& fields) {
    fields.Require("productKey", productKey);
    fields.Add("name", name);
    fields.Require("amount", amount);
    fields.Add("bonusPercent", bonusPercent);
    fields.Require("icon", icon);
}

Sprite PackIconFor(const CurrencyPacketList& packs, int amount) {
    Sprite icon;
    for (const CurrencyPacketData& pack : packs) {
        // Each pack that fits replaces the one before, so the largest wins only if the list
        // ascends. With packs of 100, 500 and 1000, 600 gets the picture of the 500 pack and 50
        // gets an empty sprite.
        if (pack.amount <= amount) icon = pack.icon;
    }
    return icon;
}

void ConsumablePacketData::Describe(Fields& fields) {
    fields.Require("key", key);
    fields.Require("price", price);
    fields.Require("amount", amount);
}

void ChestProductData::Describe(Fields& fields) {
    fields.Require("chestKey", chestKey);
    fields.Add("chestName", chestName);
    fields.Require("chestPrice", chestPrice);
}

void PremiumWeaponProduct::Describe(Fields& fields) {
    fields.Require("weaponKey", weaponKey);
    fields.Require("purchaseID", purchaseID);
}

}  // namespace game::store
