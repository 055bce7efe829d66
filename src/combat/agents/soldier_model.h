#pragma once

#include "shell/game.h"

namespace game::agents {

/// One level of an agent. Authored by member names or as [health, reloadSpeed, stability].
struct SoldierStat {
    int health = 0;
    /// Only shown.
    int reloadSpeed = 0;
    /// Damps the recoil.
    int stability = 0;

    void Describe(Fields& fields);
    bool operator==(const SoldierStat&) const = default;
};
void Read(const Node& node, SoldierStat& stat);

/// What an agent holds in a preview.
enum class PresentationEquipment { Unarmed, Smg, Sniper };

/// An entry of the catalogue.
struct SoldierModel {
    std::string key;
    std::string name;
    /// Gold.
    int price = 0;
    /// Sprite names: the portrait and the whole figure.
    std::string iconPath, bodySpritePath;
    TemplatePath templatePath;
    PresentationEquipment equipment = PresentationEquipment::Unarmed;
    /// Level 1 first.
    std::vector<SoldierStat> upgradeStats;

    void Describe(Fields& fields);
};

/// An agent that the player owns.
struct SoldierInfo {
    std::string key;
    int level = 1;
    int cardCount = 0;

    void Describe(Fields& fields);
    bool operator==(const SoldierInfo&) const = default;
};

using SoldierModelValueList = ValueList<SoldierModel>;
using SoldierInfoValueList = ValueList<SoldierInfo>;

}  // namespace game::agents
