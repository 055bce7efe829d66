/*
 * Checks that the content lists are long enough. A table covers the lists where a plain count of
 * entries will do, and CheckArmory counts weapons by type, price and number of levels. Each row of
 * the table and the armory run in a report.Try of their own, so that one short list does not hide
 * the next.
 */
#include "campaign/checks/catalogue_check.h"
#include "combat/weapons/weapon_model.h"

namespace game::catalogue_checks {
namespace {

using weapons::WeaponModel;
using weapons::WeaponType;

constexpr int DifficultyRows = 14;
constexpr int WeaponLevels = 10;
// Taken off the count of weapons that are not premium, since these need no unlocking: 13 such
// weapons leave 10 and pass, 12 leave 9 and fail.
constexpr int StartingWeapons = 3;

struct Amount {
    std::string_view file, list;
    int least;
};

// Each row names a file, a list in it and the fewest entries allowed. Longer lists pass, so adding
// content needs no change here.
constexpr Amount Amounts[] = {
    {"data/systems/ChapterConfig", "uniqueChapters", 7},
    {"data/systems/ChapterConfig", "loopChapters", 3},
    {"data/enemies/default_enemy", "difficultyStep", DifficultyRows},
    {"data/enemies/gasmask_enemy", "difficultyStep", DifficultyRows},
    {"data/enemies/officer_enemy", "difficultyStep", DifficultyRows},
    {"data/enemies/flamethrower_enemy", "difficultyStep", DifficultyRows},
    {"variables/agents", "soldierModels", 6},
    {"data/systems/BaseBuildingSystem", "baseConfigs", 3},
    {"data/systems/ChestConfig", "models", 4},
    {"data/systems/BattlePassSystem", "passModelList", 20},
    {"data/systems/LeagueSystem", "leagues", 5},
    {"data/systems/LeagueSystem", "userAvatars", 8},
    {"data/systems/LeagueSystem", "userNames", 60},
};

// The count is signed because CheckArmory subtracts from it: two weapons less the three starting
// ones give -1, which is still reported as too few, where an unsigned number would wrap round to a
// huge one.
void ExpectAtLeast(std::ptrdiff_t count, int least, const Node& place, std::string_view what) {
    if (count < least) place.Fail(fmt::format("expected at least {} {}, found {}", least, what, count));
}

void CheckArmory() {
    const Node list = Use<Content>().Read("variables/weapons").At("weaponModels");
    const auto models = list.As<std::vector<WeaponModel>>();
    // Counts the models whose given member equals the value, so one lambda serves the type, the
    // premium flag and the currency.
    const auto count = [&models](auto value, auto member) { return std::ranges::count(models, value, member); };
    ExpectAtLeast(count(WeaponType::Rifle, &WeaponModel::type), 7, list, "rifles");
    ExpectAtLeast(count(WeaponType::Sniper, &WeaponModel::type), 7, list, "sniper rifles");
    ExpectAtLeast(count(WeaponType::MachineGun, &WeaponModel::type), 4, list, "machine guns");
    ExpectAtLeast(count(false, &WeaponModel::premium) - StartingWeapons, 10, list, "weapons that winning unlocks");
    ExpectAtLeast(count(CurrencyType::Gold, &WeaponModel::currencyType), 1, list, "priced in gold");
    for (const WeaponModel& model : models) {
        // The place is the whole list, so the key is put into the message to tell which weapon
        // falls short.
        ExpectAtLeast(std::ssize(model.upgradeStats), WeaponLevels, list, "levels of " + model.key);
    }
}

}  // namespace

void CheckAmounts(ContentReport& report) {
    for (const Amount& amount : Amounts) {
        report.Try([&amount] {
            const Node list = Use<Content>().Read(amount.file).At(amount.list);
            ExpectAtLeast(std::ssize(list.Items()), amount.least, list, "entries");
        });
    }
    report.Try(CheckArmory);
}

CONTENT_CHECK(Amounts) {
    CheckAmounts(report);
}

}  // namespace game::catalogue_checks
