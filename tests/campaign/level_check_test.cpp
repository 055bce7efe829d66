/*
 * Tests the level checks on variations of one small level written as text. RefusesBadLevels swaps
 * a single piece per case, provides the result as a template and matches the reported problems
 * against a pattern. RefusesAChapterOfCopies hands two plans with the same layout to the chapter's
 * checks and expects exact lists of complaints.
 */
#include "campaign/checks/level_check.h"

#include "campaign/checks/chapter_check.h"
#include "campaign/checks/stage.h"
#include "tests/support/world_test.h"

namespace game::level_checks {
namespace {

/// Two covers on the beach's centre lane. Each case replaces one piece of it.
constexpr std::string_view SoundLevel = R"({ "template": "levels/parts/level", "with": { "steps": [
  { "template": "levels/parts/step", "children": [
    { "template": "levels/parts/cover_low_right", "position": [0, 0, 8], "children": [
      { "template": "props/key_crate", "position": [-2, 4, 22] }, { "name": "Spare" },
      { "template": "enemies/post", "position": [2, 0, 16], "with": { "from": [0, 0, 4] } } ] } ] },
  { "template": "levels/parts/step", "children": [
    { "template": "levels/parts/cover_low_left", "position": [-3, 0, 30], "with": { "route": [ { "position": [0, 0, -22] } ] },
      "children": [ { "template": "enemies/post", "position": [3, 0, 20] } ] } ] } ] } })";

using LevelCheckTest = WorldTest;

TEST_F(LevelCheckTest, RefusesBadLevels) {
    // Builds the inside of an entry without its outer braces, because it takes the place of the
    // text inside the Spare entry. The doubled braces are how fmt writes single ones.
    const auto solid = [](std::string_view model, std::string_view position) {
        return fmt::format(R"("template": "scenery/piece", "position": {}, "with": {{ "model": "{}" }})", position,
                           model);
    };
    // An entry with nothing but a name, which a case can turn into a wall, a cover or a spawner
    // without touching the rest of the level.
    const std::string spare = R"("name": "Spare")";
    const struct {
        // `from` is plain text that must occur in SoundLevel, and `problem` is a regular
        // expression. An empty `problem` means that the level must pass, as the untouched one
        // does. The second and third cases put different pieces at the same point, [2, 0, 12], so
        // it is the piece and not the place that hides the enemy.
        std::string from, to, problem;
    } cases[] = {
        {spare, spare, ""},
        {spare, R"("template": "props/wall", "position": [2, 0, 12])", ""},
        {spare, solid("covers/concrete_high", "[2, 0, 12]"), "cover 1: the enemy at .* can never be hit"},
        {"[2, 0, 16]", "[20, 0, 22]", "out of the aim's limits"},
        {"[2, 0, 16]", "[2, 1.5, 16]", "not on the ground"},
        {spare, solid("covers/concrete_high", "[2, 0, 20]"), "spawn point .* off the navigation mesh"},
        {"[0, 0, 4]", "[5.4, 2.4, 14.2]", "cannot be reached"},
        {"[0, 0, -22]", "[3, 0, -18]", "cover 2: the route runs through Shelter"},
        {spare, solid("covers/concrete_high", "[1.6, 0.5, -5.2]"), "camera"},
        {"cover_low_right", "gun_post", "gun post must be the last"},
        {spare, R"("template": "allies/spawner", "position": [3, 0, 5])", "allies belong in the last step"},
        {R"({ "template": "enemies/post", "position": [3, 0, 20] })", "", "expected 2 to 5 covers"},
        {"props/key_crate", "scenery/decor", "expected one key crate"},
        {"[-2, 4, 22]", "[-2, 4, -22]", "key crate cannot be seen"},
        {"[-2, 4, 22]", "[0, 13, 60]", "not over solid ground"},
        {spare, R"("template": "enemies/spawner", "position": [3, 0, 18], "with": { "from": [-0.7, 0, 2] })",
         "cover 1: the men who appear at .* stand inside each other"},
    };
    const Stage beach = Stage::OfScene("environments/beach");
    for (const auto& each : cases) {
        std::string text(SoundLevel);
        // Replaces the first occurrence only. If `from` were missing, find would return npos and
        // replace would throw std::out_of_range.
        text.replace(text.find(each.from), each.from.size(), each.to);
        // The index of the case, as in "inline/0", gives each variation a path of its own, so none
        // replaces the template of an earlier one.
        const std::string path = fmt::format("inline/{}", &each - cases);
        Use<Content>().Provide("templates/" + path, text);
        const Problems problems = CheckLevel(LevelPlan(path));
        if (each.problem.empty()) {
            EXPECT_THAT(problems, testing::IsEmpty()) << each.to;
        } else {
            // One matching problem is enough, since a single change may break several rules at
            // once.
            EXPECT_THAT(problems, testing::Contains(testing::ContainsRegex(each.problem))) << each.to;
        }
    }
}

TEST_F(LevelCheckTest, RefusesAChapterOfCopies) {
    Use<Content>().Provide("templates/inline/original", SoundLevel);
    // Wraps the first level and only shifts it and turns it by 180 degrees, so the comparison of
    // layouts has to see through both.
    Use<Content>().Provide("templates/inline/moved",
                           R"({ "template": "inline/original", "position": [32, 0, 100], "rotation": [0, 180, 0] })");
    const std::vector plans{LevelPlan("inline/original"), LevelPlan("inline/moved")};
    // ElementsAre accepts no extra entry and no other order, so a new rule that these two plans
    // break must be added here.
    EXPECT_THAT(CheckVariety(plans), testing::ElementsAre("expected a sniper mission", "expected a stealth start",
                                                          "expected a gun post", "expected a base defense"));
    // Missions are counted from 0 in the order of `plans`, so the moved copy is mission 1 and the
    // original mission 0.
    EXPECT_THAT(CheckSequence(plans),
                testing::ElementsAre("mission 4 must be a Sniper mission", "mission 1 has the layout of mission 0"));
}

}  // namespace
}  // namespace game::level_checks
