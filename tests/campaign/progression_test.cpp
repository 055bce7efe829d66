/*
 * Checks which steps a mission gets from the progression configuration, and that a routine showing
 * steps ends when it can show none of them. The configuration is supplied as text and then queried
 * by mission index and by a pointer to the wanted list.
 */
#include "campaign/levels/progression_manager.h"
#include "shell/ui/panel_manager.h"
#include "tests/support/services_test.h"

namespace game::levels {
namespace {

using ProgressionTest = ServicesTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ProgressionTest, TakesTheFirstFixedEventAndThenEveryLoopThatIsDue) {
    Use<Content>().Provide("data/pop_ups", R"({ "type": "ProgressionConfig",
        "ProgressionEvents": [ { "LevelIndex": 9, "LevelStart": ["fixed"], "LevelEnd": null },
                               { "LevelIndex": 9, "LevelStart": ["second"] } ],
        "LoopProgressionEvents": [ { "StartLevelIndex": 5, "RepeatLevelCount": 4, "LevelStart": ["loop"] },
                                   { "StartLevelIndex": 5, "RepeatLevelCount": 0, "LevelStart": ["once"], "LevelEnd": ["end"] } ] })");
    const auto& config = Asset<ProgressionConfig>("pop_ups");
    const auto before = [&](int mission) { return config.StepsFor(mission, &ProgressionSteps::LevelStart); };
    EXPECT_THAT(before(1), IsEmpty());
    // A repeat of 4 from mission 5 falls due at 5, 9 and so on, so 6 gets nothing. A repeat count
    // of 0 means mission 5 alone.
    EXPECT_THAT(before(5), ElementsAre("loop", "once"));
    EXPECT_THAT(before(6), IsEmpty());
    EXPECT_THAT(before(9), ElementsAre("fixed", "loop"));
    EXPECT_THAT(config.StepsFor(5, &ProgressionSteps::LevelEnd), ElementsAre("end"));
    EXPECT_THAT(config.StepsFor(9, &ProgressionSteps::LevelEnd), IsEmpty());
}

TEST_F(ProgressionTest, SkipsWhatItCannotShow) {
    auto& manager = *Build(R"({ "components": { "ProgressionManager": {} } })")->Get<ProgressionManager>();
    // A step that waited for a panel would keep this handle running.
    const RoutineHandle run = manager.StartRoutine(
        manager.ShowSteps({"RapidFireBullets", "ElementalBullet", "TryWeaponUpsell", "Nonsense", "NoSuchCrate"}));
    RunSeconds(0.6F);
    EXPECT_FALSE(run.IsRunning());
}

}  // namespace
}  // namespace game::levels
