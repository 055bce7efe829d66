/*
 * Checks the arithmetic behind the results screen: where a mission lies among the chapters, what
 * reward rows and bonuses pay, and which cell the multiplier wheel picks. Rows and wheels are
 * built from small JSON fragments, so each case sets only the fields that matter to it and leaves
 * the others at their defaults.
 */
#include "campaign/chapters/chapter_config.h"
#include "campaign/results/bonus_reward_calculator.h"
#include "campaign/results/main_reward_item.h"
#include "campaign/results/reward_multiple_wheel.h"
#include "platform/ui/ui.h"
#include "tests/support/services_test.h"

namespace game::results {
namespace {

using ResultsTest = ServicesTest;

TEST_F(ResultsTest, MissionsRunThroughTheUniqueChaptersAndThenLoop) {
    const auto& config = Asset<chapters::ChapterConfig>();
    // Seven unique chapters of ten missions cover 0 to 69, and after them three chapters repeat.
    // Mission 105 is 35 past the start of the loop, and 35 modulo 30 is 5, so it is chapter 0,
    // level 5.
    const std::pair<int, chapters::LevelInfo> cases[] = {
        {0, {0, 0, true}}, {69, {6, 9, true}}, {70, {0, 0, false}}, {95, {2, 5, false}}, {105, {0, 5, false}}};
    for (const auto& [mission, expected] : cases) EXPECT_EQ(config.Locate(mission), expected) << mission;
}

TEST_F(ResultsTest, RowsPayByTheirFormula) {
    struct Case {
        // A piece of JSON without braces, spliced into the component's object below.
        const char* fields;
        int reward, percentage;
    };
    // The percentage is cut to a whole number before it is paid: 7 of 9 gives 77, and 77% of 300
    // is 231, not 233. Halves go to the even number, so 50.5 pays 50 and 51.5 pays 52. In the last
    // case the units are percentage points: 1 of 4 is 25, at 2 each.
    const Case cases[] = {
        {R"("current": 7, "maximum": 9, "maximumReward": 300)", 231, 77},
        {R"("current": 1, "maximum": 2, "maximumReward": 101)", 50, 50},
        {R"("current": 1, "maximum": 2, "maximumReward": 103)", 52, 50},
        {R"("current": 3, "maximum": 0, "maximumReward": 300)", 0, 0},
        {R"("current": -20, "maximum": 100, "maximumReward": 300)", 0, 0},
        {R"("calculationType": "PerUnit", "current": 12, "rewardPerUnit": 50)", 600, 24},
        {R"("calculationType": "PerUnit", "current": 12, "rewardPerUnit": 0)", 0, 0},
        {R"("calculationType": "PerUnit", "viewType": "Percentage", "current": 1, "maximum": 4, "rewardPerUnit": 2)",
         50, 25},
    };
    for (const auto& [fields, reward, percentage] : cases) {
        auto* row = Build(std::string(R"({"template": "results/reward_row", "components": {"MainRewardItem": {)") +
                          fields + "}}}")
                        ->Get<MainRewardItem>();
        EXPECT_EQ(row->GetReward(), reward) << fields;
        EXPECT_EQ(row->Percentage, percentage) << fields;
    }
}

TEST_F(ResultsTest, ARowShowsWhatItPaidFor) {
    // A medkit or a revive can go on healing after the win, which is paid at once and shown a moment later.
    IntVariable& health = Shared<IntVariable>("playerHealth");
    Shared<IntVariable>("playerBaseHealth").Set(150);
    health.Set(105);
    auto* row = Build(R"({"template": "results/reward_row",
      "with": { "current": "playerHealth", "maximum": "playerBaseHealth", "pay": 150 } })")
                    ->Get<MainRewardItem>();
    // 105 of 150 is 70%, and 70% of 150 is 105. This call must come before the health changes,
    // since it fixes the value that the view shows later.
    EXPECT_EQ(row->GetReward(), 105);
    health.Set(115);
    row->StartRoutine(row->UpdateView(0.5F));
    RunSeconds(1);
    const auto texts = row->GetAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Text* text) { return text->GetText() == "105 / 150"; }));
    EXPECT_TRUE(std::ranges::none_of(texts, [](const Text* text) { return text->GetText() == "115 / 150"; }));
}

TEST_F(ResultsTest, BonusesAreListedOnceAndResetUnlessKept) {
    Use<Content>().Provide("data/test/bonuses", R"({"type": "BonusRewardCalculator",
        "bonusRewardItemTemplate": "results/bonus_row", "rewards": [
            {"amount": 3, "baseReward": 10, "rewardText": "{x} of {x}"}, {"amount": 0, "baseReward": 99},
            {"amount": 1, "baseReward": 5, "alwaysInclude": true}]})");
    auto& bonuses = Asset<BonusRewardCalculator>("test/bonuses");
    // 3 times 10 plus 1 times 5; the row with amount 0 adds nothing and gets no view.
    EXPECT_EQ(bonuses.GetTotalReward(), 35);
    const auto rows = bonuses.GenerateRewardViews();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->GetInChildren<Text>()->GetText(), "3 of 3");
    // Generating the views has reset the first bonus, and only the one marked alwaysInclude still
    // counts.
    EXPECT_EQ(bonuses.GetTotalReward(), 5);
    bonuses.DestroyActiveRewards();
    // The rows are gone only once a frame has run.
    RunFrames();
    EXPECT_FALSE(rows[0]);
}

TEST_F(ResultsTest, TheWheelAlwaysFindsACell) {
    const auto cellsAt = [&](const std::string& fields, const std::vector<float>& cursors) {
        auto* wheel = Build(R"({"template": "results/wheel", "components": {"RewardMultipleWheel": {)" + fields + "}}}")
                          ->Get<RewardMultipleWheel>();
        std::vector<int> cells;
        for (const float cursor : cursors) {
            wheel->GetInChildren<Slider>()->SetValueSilently(cursor);
            cells.push_back(wheel->GetTargetIndex());
        }
        return cells;
    };
    // Without a custom range the cursor goes to the nearest of five cells a quarter apart, and
    // ties go to the even cell: 0.125 times 4 is 0.5 and gives 0, 0.375 gives 1.5 and so 2.
    EXPECT_EQ(cellsAt(R"("useCustomRange": false)", {0.125F, 0.375F, 1}), (std::vector{0, 2, 4}));
    EXPECT_EQ(cellsAt("", {0, 0.39F, 1}), (std::vector{0, 2, 4}));
}

}  // namespace
}  // namespace game::results
