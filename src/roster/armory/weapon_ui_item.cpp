/*
 * Translates one weapon's state into the facts that the shared scroll cell draws, and into the
 * rank by which the tab orders its list. Init stores the key and callback and must come first.
 * Refresh rereads everything and sets OrderRank, so it has to run before the list is sorted;
 * SetSelected passes on a new selection and leaves the rest alone.
 */
#include "roster/armory/weapon_ui_item.h"

#include "combat/weapons/weapon_system.h"
#include "economy/offers/offer_system.h"
#include "roster/widgets/scroll_ui_item.h"

namespace game::armory {

REGISTER_COMPONENT(WeaponUIItem);

namespace {
// Negative, so that these groups sort ahead of locked weapons, whose rank is a count of levels
// from zero up.
constexpr int OwnedRank = -3, OfferRank = -2, ForSaleRank = -1;
}

void WeaponUIItem::Describe(Fields& fields) {
    fields.Child("item", item, ".");
    fields.Shared("weaponSystem", weaponSystem);
}

void WeaponUIItem::Init(std::string weaponKey, Callback<std::string> onSelected) {
    _weaponKey = std::move(weaponKey);
    _onSelected = std::move(onSelected);
    GetObject().SetName(_weaponKey);
}

void WeaponUIItem::Refresh(const std::string& selectedItemKey) {
    const weapons::WeaponModel& model = weaponSystem->GetModel(_weaponKey);
    const weapons::WeaponInfo* owned = weaponSystem->GetWeaponInfo(_weaponKey);
    // A premium weapon never counts as locked, whatever unlockedWeaponKeys holds.
    const bool isLocked = !owned && !model.premium && !weaponSystem->unlockedWeaponKeys->Contains(_weaponKey);
    const widgets::ScrollUIItem::Facts facts{
        .icon = Sprite::Find(model.iconPath),
        .price = model.price,
        .currencyType = model.currencyType,
        .key = _weaponKey,
        .isEquipped = weaponSystem->EquippedKey(model.type).Get() == _weaponKey,
        .isOwned = owned != nullptr,
        .isOffer = !owned && Asset<offers::OfferSystem>().FindLiveWeaponOffer(_weaponKey),
        .isMaxLevel = owned && weaponSystem->IsMaxLevel(_weaponKey),
        .unlockLevelCount = isLocked ? weaponSystem->CalculateRemainingLevelCount(_weaponKey) : 0,
        .currentCardCount = owned ? owned->cardCount : 0,
        .targetCardCount = owned ? weaponSystem->GetTargetCardCount(_weaponKey) : 0,
        .selectedItemKey = selectedItemKey,
        .isPremium = model.premium};
    // The first match wins. A locked weapon 4 levels away gets rank 4, but -2 while it has a live
    // offer; an unowned premium weapon without an offer gets -1.
    OrderRank = owned ? OwnedRank : facts.isOffer ? OfferRank : isLocked ? facts.unlockLevelCount : ForSaleRank;

    item->Init(facts, _onSelected);
    item->UpdateActionIndicator(facts.isEquipped && weaponSystem->IsUpgradeAvailable(_weaponKey));
    // Leaves before the level is read through a null record.
    if (!owned) return item->HideLevelInfo();
    item->ShowLevelInfo(owned->level, facts.isMaxLevel, facts.currentCardCount, facts.targetCardCount);
}

void WeaponUIItem::SetSelected(const std::string& selectedItemKey) {
    item->SetSelected(selectedItemKey);
}

}  // namespace game::armory
