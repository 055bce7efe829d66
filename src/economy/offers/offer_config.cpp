/*
 * Binds catalogue rows and saved live offers to named fields, and checks and searches the
 * catalogue. A live offer stores just its key and its end, so everything else about it is looked
 * up through Find.
 */
#include "economy/offers/offer_config.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/chests/chest_config.h"
#include "platform/services/localization.h"

namespace game::offers {

REGISTER_ASSET(OfferConfig);

void OfferData::Describe(Fields& fields) {
    fields.Require("offerKey", offerKey);
    fields.Require("productID", productID);
    fields.Require("offerType", offerType);
    fields.Add("offerIcon", offerIcon);
    fields.Add("soldierKey", soldierKey);
    fields.Add("weaponKey", weaponKey);
    fields.Add("chestKey", chestKey);
    fields.Add("money", money);
    fields.Add("gold", gold);
    fields.Add("startLevel", startLevel);
    fields.Add("promoteInterval", promoteInterval);
    fields.Add("endIndex", endIndex);
    fields.Add("duration", duration);
    fields.Add("enabled", enabled);
}

void OfferModel::Describe(Fields& fields) {
    fields.Add("offerKey", offerKey);
    fields.Add("expireDate", expireDate);
}

void OfferConfig::Describe(Fields& fields) {
    fields.Require("offers", offers);
}

void OfferConfig::Check() const {
    for (const OfferData& row : offers) {
        const auto require = [&](bool isKnown, std::string_view what) {
            if (!isKnown)
                throw ContentError(fmt::format("{}: the offer {} has no known {}", Path(), row.offerKey, what));
        };
        require(Use<Localization>().Has(row.NameKey()), "name");
        // Asked of each row whatever its type, a no-ads row included.
        require(Asset<chests::ChestConfig>().Find(row.chestKey), "chest");
        // Both is not asked for an agent, as it grants just its weapon.
        if (row.offerType == OfferType::Soldier)
            require(Asset<agents::SoldierSystem>().FindModel(row.soldierKey), "agent");
        if (row.GrantsWeapon()) require(Asset<weapons::WeaponSystem>().FindModel(row.weaponKey), "weapon");
    }
}

OfferData* OfferConfig::Find(std::string_view offerKey) {
    // The first row wins if a key occurs twice. The pointer leads into `offers`, so remote tuning
    // can write through it, and it holds only while that vector is not resized.
    const auto found = std::ranges::find(offers, offerKey, &OfferData::offerKey);
    return found == offers.end() ? nullptr : &*found;
}

}  // namespace game::offers
