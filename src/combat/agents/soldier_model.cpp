/*
 * Maps the agents' stats, catalogue entries and owned records to named fields, with a separate
 * reader for the stats' short form.
 */
#include "combat/agents/soldier_model.h"

#include "combat/levelling.h"

namespace game::agents {

void SoldierStat::Describe(Fields& fields) {
    fields.Add("health", health);
    fields.Add("reloadSpeed", reloadSpeed);
    fields.Add("stability", stability);
}

void Read(const Node& node, SoldierStat& stat) {
    // The order of the pointers is the order of the short form: [100, 5, 20] gives health 100,
    // reloadSpeed 5 and stability 20.
    levelling::ReadStat(node, stat, {&stat.health, &stat.reloadSpeed, &stat.stability});
}

void SoldierModel::Describe(Fields& fields) {
    fields.Require("key", key);
    fields.Require("name", name);
    fields.Add("price", price);
    fields.Require("iconPath", iconPath);
    fields.Require("bodySpritePath", bodySpritePath);
    fields.Require("templatePath", templatePath);
    fields.Add("equipment", equipment);
    fields.Require("upgradeStats", upgradeStats);
}

void SoldierInfo::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("level", level);
    fields.Add("cardCount", cardCount);
}

}  // namespace game::agents
