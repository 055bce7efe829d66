#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace game::offers {

enum class OfferType { Soldier, Weapon, NoAds, Both };

/// A bundle that can be offered.
struct OfferData {
    void Describe(Fields& fields);
    std::string NameKey() const { return offerKey + "_name"; }
    /// An offer of both kinds gives only its weapon.
    bool GrantsWeapon() const { return offerType == OfferType::Weapon || offerType == OfferType::Both; }

    std::string offerKey;
    std::string productID;
    OfferType offerType = OfferType::Soldier;
    /// The weapon's picture, and that of the label in the menu.
    Sprite offerIcon;
    std::string soldierKey, weaponKey, chestKey;
    int money = 0, gold = 0;
    /// Mission indices, and the missions between two pop-ups. The remote configuration tunes the first two.
    int startLevel = 0, promoteInterval = 0, endIndex = 0;
    /// Minutes.
    int duration = 0;
    bool enabled = true;
};

/// A live offer.
struct OfferModel {
    void Describe(Fields& fields);
    bool operator==(const OfferModel&) const = default;

    std::string offerKey;
    DateTime expireDate;
};
using OfferModelValueList = ValueList<OfferModel>;

class OfferConfig final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// Null for an unknown key.
    OfferData* Find(std::string_view offerKey);

    std::vector<OfferData> offers;
};

}  // namespace game::offers
