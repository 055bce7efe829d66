/*
 * Damages the authored content in one place at a time and expects the catalogue checks to notice.
 * Each case rewrites a file through a regular expression, provides the result under the same name,
 * runs both checks into one report and puts the original text back.
 */
#include "campaign/checks/catalogue_check.h"

#include <regex>

#include "tests/support/world_test.h"

namespace game::catalogue_checks {
namespace {

using namespace platform;
using CatalogueCheckTest = WorldTest;

TEST_F(CatalogueCheckTest, RefusesEachBadNumber) {
    // The first match in the authored file is replaced.
    const struct {
        // `from` is a regular expression and `to` its replacement, where $1 or $01 stands for the
        // first group; `problem` is plain text. In "$01 50" the space ends the group number,
        // whereas "$150" would be read as group 15 and a 0.
        std::string file, from, to, problem;
    } cases[] = {
        {"variables/weapons", R"("weaponUnlockFillRate":20)", R"("weaponUnlockFillRate":25)", "unlock page"},
        {"variables/weapons", R"(("MachineGun".*?\[\[\d+,\d+,)\d+)", "$01 50", "fire rate above 50"},
        {"variables/weapons", R"("Gold")", R"("Money")", "priced in gold"},
        {"variables/combat", R"(("sniperReloadDuration":)[\d.]+)", "$01 0.8", "reload of over"},
        {"variables/agents", R"(\[\[\d+)", "[[140", "health above 140"},
        {"data/enemies/officer_enemy", "845", "846", "health from 150 to 845"},
        {"templates/ResultPanel", R"("KillRow","HeadshotRow")", R"("HeadshotRow","KillRow")", "in that order"},
        {"variables/store", R"("amount":\d+)", R"("amount":9999999)", "rising amount"},
        {"data/systems/OfferConfig", "starter_pack", "no_ads", "the offers starter_pack"},
        {"data/systems/ChestConfig", R"("SmallCrate")", R"("TinyCrate")", "a SmallCrate"},
        {"data/systems/BattlePassSystem", R"("Grenade")", R"("Card")", "no Card reward"},
        {"data/systems/BattlePassSystem", "vesper", "regent", "on the last step"},
        {"data/Missions/kills", "enemyKillEvent", "perfectRifleAccuracyEvent", "neither accuracy"},
        {"data/systems/LeagueSystem", R"x(("userNames":\[)"\w+",)x", "$1", "at least 60"},
    };
    for (const auto& each : cases) {
        const std::string sound = Use<Content>().Read(each.file).Text();
        // A pattern that matches nothing leaves the text unchanged, so its case fails for want of
        // a problem.
        Use<Content>().Provide(each.file, std::regex_replace(sound, std::regex(each.from), each.to,
                                                             std::regex_constants::format_first_only));
        ContentReport report;
        CheckNumbers(report);
        CheckAmounts(report);
        // Exactly one problem shows that the damage trips no other rule. It is an assertion
        // because the next line reads the first entry.
        ASSERT_EQ(report.Problems().size(), 1U) << each.problem;
        EXPECT_NE(report.Problems()[0].find(each.problem), std::string::npos) << report.Problems()[0];
        // Several cases share a file, such as variables/weapons, and each must start from the
        // intact text.
        Use<Content>().Provide(each.file, sound);
    }
}

}  // namespace
}  // namespace game::catalogue_checks
