/*
 * Checks goals from being handed out to being claimed, the battle pass around them and the banners
 * that announce them. Goals and pass are driven through shared event channels and variables, as in
 * play, so a test raises an event and then reads the state. Level times come from running frames,
 * while the season's end follows the wall clock, which a test can shift on its own.
 */
#include "economy/battle_pass/battle_pass_system.h"
#include "economy/tasks/task_notification_manager.h"
#include "platform/services/remote_config.h"
#include "platform/ui/text.h"
#include "tests/support/services_test.h"

namespace game::tasks {
namespace {

class GoalTest : public ServicesTest {
protected:
    void StartPass() {
        Shared<IntVariable>("currentMissionIndex").Set(99);
        pass.Init(*Object::Create("Host")->Add<Component>());
    }

    battle_pass::BattlePassSystem& pass = Asset<battle_pass::BattlePassSystem>();
};

TEST_F(GoalTest, HandsOutTheOrderOnceAndThenTheLoop) {
    GoalBoard board("Missions/");
    const ParsedText order(
        R"({ "unlockOrder": ["Missions/wins"], "loopList": ["Missions/kills", "Missions/earn_money"] })", "order",
        true);
    Fields fields(order.Root());
    board.DescribeOrder(fields);
    // Four places take the single unlockOrder entry, then go round the loop: kills, earn_money,
    // kills. Stored keys come without the board's prefix.
    board.Fill(4);
    std::string keys;
    for (const GoalData& data : board.Stored()) keys += data.key + " ";
    EXPECT_EQ(keys, "wins kills earn_money kills ");

    const Ref<Goal> earning = board.Goals()[2].get();
    // Just over half the target, so one raise falls short and two overshoot it.
    const int half = earning->Data.targetValue / 2 + 100;
    // The board is full already; filling it again must leave the goal and its progress alone.
    board.Fill(4);
    for (int i = 0; i < 3; ++i) {
        // Asked before each raise: at 0, at half and at 2 * half, where it is reached. The third
        // raise comes after that and must not count, so currentValue stays at 2 * half.
        EXPECT_EQ(board.CanClaim(earning), i == 2);
        Shared<IntEventChannel>("moneyEarnEvent").Raise(half);
    }
    EXPECT_EQ(earning->Data.currentValue, 2 * half);
    board.Remove(earning);
    EXPECT_FALSE(board.CanClaim(earning));
}

TEST_F(GoalTest, AWonLevelRaisesOnlyItsOwnTimeChannel) {
    StartPass();
    std::string raised;
    Shared<EventChannel>("completeLevelUnder40SecEvent").Listen(&pass, [&raised] { raised += "40 "; });
    Shared<EventChannel>("completeLevelUnderOneMinuteEvent").Listen(&pass, [&raised] { raised += "60 "; });
    // 39.5 seconds raise the 40 channel and not also the 60 one, 40.5 raise the 60 one, and 60.5
    // neither.
    for (const float seconds : {39.5F, 40.5F, 60.5F}) {
        Shared<IntEventChannel>("levelCreateEvent").Raise(0);
        RunSeconds(seconds);
        Shared<EventChannel>("levelCompletedEvent").Raise();
    }
    EXPECT_EQ(raised, "40 60 ");
}

// The hand-over leaves the pass's switch alone; asked by hand, the pass follows the remote one from then on.
TEST_F(GoalTest, ThePassFollowsTheRemoteSwitchOnceAsked) {
    auto& remote = Use<RemoteConfig>().Bool("B_BATTLEPASS_ENABLED", true);
    remote.Set(false);
    StartPass();
    EXPECT_TRUE(pass.IsActive());

    pass.LoadRemoteConfig();
    EXPECT_FALSE(Shared<BoolVariable>("battlePassEnabled").Get());
    // No second LoadRemoteConfig: the first call left the pass listening to the remote value.
    remote.Set(true);
    EXPECT_TRUE(Shared<BoolVariable>("battlePassEnabled").Get());
}

TEST_F(GoalTest, ThePassOutwaitsAClockThatWasSetBack) {
    StartPass();
    Use<WallClock>().Shift(pass.RemainingTime() - TimeSpan::FromSeconds(1));
    RunSeconds(0.5F);
    // About half a second of the season is left here. Set back an hour, the clock is short of the
    // end again, so the two seconds that follow must not close the season.
    Use<WallClock>().Shift(TimeSpan::FromHours(-1));
    RunSeconds(2);
    EXPECT_EQ(pass.SeasonIndex, 0);
    Use<WallClock>().Shift(TimeSpan::FromHours(1));
    RunFrames(2);
    EXPECT_EQ(pass.SeasonIndex, 1);
}

TEST_F(GoalTest, BannersTakeTurnsAlsoWhenOneIsCutOff) {
    const Object* canvas = Build(
        R"({ "components": { "Canvas": {}, "TaskNotificationManager": { "itemTemplate": "tasks/notification" } } })");
    const auto shown = [canvas] {
        std::string all;
        // Joins the texts of the whole canvas, so two banners up at once would read as "ab".
        for (const Text* text : canvas->GetAllInChildren<Text>()) all += text->GetText();
        return all;
    };
    for (const char* message : {"a", "b", "c"}) TaskNotificationManager::AddQueue(message);
    RunSeconds(2);
    EXPECT_EQ(shown(), "a");
    RunSeconds(0.8F);
    EXPECT_EQ(shown(), "b");
    // Cuts off b's animation midway. The queue must go on without that animation ever finishing,
    // or c would never come.
    KillAllTweens();
    RunSeconds(0.7F);
    EXPECT_EQ(shown(), "c");
}

}  // namespace
}  // namespace game::tasks
