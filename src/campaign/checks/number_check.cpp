/*
 * Tests values in the catalogues that other code depends on: ranges, orders, fixed keys and
 * starting values. Each check reads its file as nodes, converts a row to its model where that
 * helps, and passes the condition to Expect together with the node that a message should name.
 * CheckNumbers runs every check in a Try of its own, so a failure in one file leaves the others to
 * be tested.
 */
#include "campaign/checks/catalogue_check.h"
#include "combat/agents/soldier_model.h"
#include "combat/weapons/weapon_model.h"
#include "economy/battle_pass/battle_pass_step.h"
#include "economy/offers/offer_config.h"

namespace game::catalogue_checks {
namespace {

Node File(std::string_view path) {
    return Use<Content>().Read(path);
}

void Expect(bool holds, const Node& place, std::string_view what) {
    if (!holds) place.Fail(fmt::format("expected {}", what));
}

void CheckWeapons() {
    const Node file = File("variables/weapons");
    const Node fillRate = file.At("weaponUnlockFillRate");
    // The number must be exactly 20; a higher or lower rate is refused, because the page goes by
    // that step.
    Expect(fillRate.As<int>() == 20, fillRate, "20, the step that the unlock page shows");
    for (const Node& row : file.At("weaponModels").Items()) {
        const auto model = row.As<weapons::WeaponModel>();
        // Equal neighbours count as sorted, so damage of 100, 100, 120 passes and 100, 90 fails.
        Expect(std::ranges::is_sorted(model.upgradeStats, {}, &weapons::WeaponStat::damage), row,
               "no level to lose damage");
        if (model.type != weapons::WeaponType::MachineGun) continue;
        const auto slowest = std::ranges::min(model.upgradeStats, {}, &weapons::WeaponStat::fireRate);
        // The slowest level decides, so every level of the gun lies above the bound. Exactly 50
        // fails.
        Expect(slowest.fireRate > 50, row, "a machine gun's fire rate above 50");
    }
}

void CheckReloads() {
    for (const auto* name : {"smgReloadDuration", "sniperReloadDuration", "machineGunReloadDuration"}) {
        const Node seconds = File("variables/combat").At(name);
        Expect(seconds.AsNumber() > 0.8, seconds, "a reload of over 0.8 s");
    }
}

/// The stat bars start at these.
void CheckAgents() {
    for (const Node& row : File("variables/agents").At("soldierModels").Items()) {
        // Every upgrade level is tested, and the bounds themselves fail: a health of 140 is
        // refused and 141 passes.
        for (const agents::SoldierStat& stat : row.As<agents::SoldierModel>().upgradeStats) {
            Expect(stat.health > 140 && stat.reloadSpeed > 90 && stat.stability > 20, row,
                   "health above 140, reload speed above 90 and stability above 20");
        }
    }
}

/// Weapons, blasts and gas are scaled to this range.
void CheckEnemies() {
    for (const std::string& path : Use<Content>().List("data/enemies")) {
        for (const Node& row : File(path).At("difficultyStep").Items()) {
            // A row may leave either value out, which is why the name is looked up with Find and
            // an absent value passes. Both ends belong to the range: a health of 150 or 845
            // passes, 149 or 846 does not.
            const auto isWithin = [&row](std::string_view name, int least, int most) {
                const Node value = row.Find(name);
                return !value || (value.As<int>() >= least && value.As<int>() <= most);
            };
            Expect(isWithin("baseHealth", 150, 845) && isWithin("damage", 10, 40), row,
                   "health from 150 to 845 and damage from 10 to 40");
        }
    }
}

/// The league scores the rows by their place.
void CheckResultRows() {
    const Node rows = File("templates/ResultPanel").At("components").At("ResultPanel").At("mainRewardItems");
    // The whole list is compared, so an added, missing or swapped row fails.
    Expect(rows.As<std::vector<std::string>>() == std::vector<std::string>{"KillRow", "HeadshotRow", "HealthRow"}, rows,
           "the rows of kills, headshots and health, in that order");
}

void CheckPacks() {
    for (const auto* name : {"coinCurrencyPacketData", "goldProductData"}) {
        const Node packs = File("variables/store").At(name);
        // Packs of equal amount may stand side by side; only a pack smaller than the one before it
        // fails.
        Expect(std::ranges::is_sorted(packs.Items(), {}, [](const Node& pack) { return pack.At("amount").As<int>(); }),
               packs, "the packs by rising amount");
    }
}

void CheckOffers() {
    const Node rows = File("data/systems/OfferConfig").At("offers");
    std::vector<std::string> keys;
    for (const Node& row : rows.Items()) {
        const auto offer = row.As<offers::OfferData>();
        Expect(offer.offerType == offers::OfferType::Soldier || offer.offerType == offers::OfferType::Weapon, row,
               "an offer of type Soldier or Weapon");
        keys.push_back(offer.offerKey);
    }
    // The order is free, but each key must occur exactly once. A fourth offer fails just as a
    // missing or doubled one does, so a new offer has to be added here too.
    Expect(std::ranges::is_permutation(keys, std::array{"starter_pack", "80anniversary", "premium_pack"}), rows,
           "the offers starter_pack, 80anniversary and premium_pack");
}

void CheckCrates() {
    const Node rows = File("data/systems/ChestConfig").At("models");
    std::vector<std::string> keys;
    for (const Node& row : rows.Items()) {
        keys.push_back(row.At("key").AsString());
        Expect(keys.back().find("Crate") != std::string::npos, row, "a key that contains Crate");
    }
    // Exactly one: a second crate with this key fails like a missing one. Keys are compared with
    // case, here and in the search above.
    Expect(std::ranges::count(keys, "SmallCrate") == 1, rows, "a SmallCrate");
}

void CheckFirstSteps() {
    // The two counts start differently, the leagues at 0 and the pass at 1.
    const Node league = File("variables/league").At("currentLeagueID");
    Expect(league.As<int>() == 0, league, "the first league to be 0");
    const Node level = File("variables/battle_pass").At("passLevel");
    Expect(level.As<int>() == 1, level, "the pass to start at level 1");
}

void CheckPassRewards() {
    using Reward = battle_pass::RewardModel;
    const Node rows = File("data/systems/BattlePassSystem").At("passModelList");
    std::string lastWeapon;
    for (const Node& row : rows.Items()) {
        const auto step = row.As<battle_pass::BattlePassStepModel>();
        Expect(step.freeReward.type != Reward::Type::Card && step.premiumReward.type != Reward::Type::Card, row,
               "no Card reward, which would grant nothing");
        // Overwritten on each row, so after the loop it holds the premium weapon of the last step,
        // which is the one that the test below is about.
        lastWeapon = step.premiumReward.weaponKey;
    }
    const auto catalogue = File("variables/weapons").At("weaponModels").As<std::vector<weapons::WeaponModel>>();
    const auto prize = std::ranges::find(catalogue, lastWeapon, &weapons::WeaponModel::key);
    // The search gives the end of the list for an unknown key, and testing that first keeps the
    // flag from being read there. The weapon must be in the catalogue and also be marked as a
    // battle-pass weapon.
    Expect(prize != catalogue.end() && prize->battlePass, rows, "the battle-pass weapon on the last step");
}

/// Only the task list, which is switched off, raises these.
void CheckPassMissions() {
    for (const std::string& path : Use<Content>().List("data/Missions")) {
        const Node event = File(path).Find("tickEvent");
        // A mission without a tickEvent has nothing to test here and passes.
        if (!event) continue;
        const std::string& name = event.AsString();
        // The words may stand anywhere in the event's name, so longer names that contain them are
        // refused too.
        Expect(name.find("Accuracy") == name.npos && name.find("FullHealth") == name.npos, event,
               "a mission that counts neither accuracy nor full health");
    }
}

}  // namespace

void CheckNumbers(ContentReport& report) {
    // The list needs a single type, so a new check must also be a function without parameters that
    // returns nothing. The order affects only the order of the messages.
    for (const auto check : {CheckWeapons, CheckReloads, CheckAgents, CheckEnemies, CheckResultRows, CheckPacks,
                             CheckOffers, CheckCrates, CheckFirstSteps, CheckPassRewards, CheckPassMissions}) {
        report.Try(check);
    }
}

CONTENT_CHECK(Numbers) {
    CheckNumbers(report);
}

}  // namespace game::catalogue_checks
