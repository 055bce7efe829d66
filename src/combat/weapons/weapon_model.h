#pragma once

#include "combat/weapons/weapon_type.h"
#include "shell/ui/currency/currency_type.h"

namespace game::weapons {

/// One level of a weapon. Authored by member names or as [damage, magazineSize, fireRate].
struct WeaponStat {
    int damage = 0;
    int magazineSize = 0;
    /// Shots in 100 seconds.
    int fireRate = 0;

    void Describe(Fields& fields);
    bool operator==(const WeaponStat&) const = default;
};
void Read(const Node& node, WeaponStat& stat);

/// An entry of the catalogue.
struct WeaponModel {
    std::string key;
    std::string name;
    TemplatePath templatePath;
    /// A sprite name.
    std::string iconPath;
    int price = 0;
    CurrencyType currencyType = CurrencyType::Money;
    WeaponType type = WeaponType::Rifle;
    int rifleCrosshairIndex = 0;
    /// Level 1 first.
    std::vector<WeaponStat> upgradeStats;
    /// Never unlocked by winning missions.
    bool premium = false;
    bool battlePass = false;

    void Describe(Fields& fields);
};

/// A weapon that the player owns.
struct WeaponInfo {
    std::string key;
    int level = 1;
    int cardCount = 0;

    void Describe(Fields& fields);
    bool operator==(const WeaponInfo&) const = default;
};

using WeaponModelValueList = ValueList<WeaponModel>;
using WeaponInfoValueList = ValueList<WeaponInfo>;

}  // namespace game::weapons
