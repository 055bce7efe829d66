/*
 * Fills a cell once from the weapon's model and ownership record; it does not follow later
 * changes, so a new card count needs another Init.
 */
#include "roster/armory/upgrade_card_item.h"

#include "combat/weapons/weapon_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"

namespace game::armory {

REGISTER_COMPONENT(UpgradeCardItem);

void UpgradeCardItem::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Child("weaponNameLabel", weaponNameLabel);
    fields.Child("amountLabel", amountLabel);
    fields.Child("weaponImage", weaponImage);
}

void UpgradeCardItem::Init(std::string_view weaponKey) {
    const weapons::WeaponModel& model = weaponSystem->GetModel(weaponKey);
    weaponNameLabel->SetText(model.name);
    weaponImage->sprite = Sprite::Find(model.iconPath);
    // The record is read without a null check, so the weapon must be owned.
    const int cards = weaponSystem->GetWeaponInfo(weaponKey)->cardCount;
    // At the maximum level there is no target to name: 12 cards read "12", while below it 3 of 10
    // read "3 / 10".
    amountLabel->SetText(weaponSystem->IsMaxLevel(weaponKey)
                             ? FormatText("{0}", cards)
                             : FormatText("{0} / {1}", cards, weaponSystem->GetTargetCardCount(weaponKey)));
}

}  // namespace game::armory
