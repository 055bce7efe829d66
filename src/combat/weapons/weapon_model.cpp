/*
 * Names the fields of a weapon level, a catalogue entry and an owned weapon, with a separate Read
 * so that a level can also be authored as a bare array.
 */
#include "combat/weapons/weapon_model.h"

#include "combat/levelling.h"

namespace game::weapons {

void WeaponStat::Describe(Fields& fields) {
    fields.Add("damage", damage);
    fields.Add("magazineSize", magazineSize);
    fields.Add("fireRate", fireRate);
}

void Read(const Node& node, WeaponStat& stat) {
    // The order here is that of the array form: [40, 30, 600] gives damage 40, magazineSize 30 and
    // fireRate 600.
    levelling::ReadStat(node, stat, {&stat.damage, &stat.magazineSize, &stat.fireRate});
}

void WeaponModel::Describe(Fields& fields) {
    fields.Require("key", key);
    fields.Require("name", name);
    fields.Require("templatePath", templatePath);
    fields.Require("iconPath", iconPath);
    fields.Add("price", price);
    fields.Add("currencyType", currencyType);
    fields.Require("type", type);
    fields.Add("rifleCrosshairIndex", rifleCrosshairIndex);
    fields.Require("upgradeStats", upgradeStats);
    fields.Add("premium", premium);
    fields.Add("battlePass", battlePass);
}

void WeaponInfo::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("level", level);
    fields.Add("cardCount", cardCount);
}

}  // namespace game::weapons
