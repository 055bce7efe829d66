#include "economy/league/league_system.h"

#include "tests/support/services_test.h"

namespace game::league {
namespace {

class LeagueTest : public ServicesTest {
protected:
    void Start() {
        Shared<IntVariable>("currentMissionIndex").Set(99);
        league.Init(*Object::Create("Host")->Add<Component>());
    }

    LeagueSystem& league = Asset<LeagueSystem>();
};

TEST_F(LeagueTest, AnchorsASeasonAtTheLastEndHourAlsoAfterTheClockWasSetBack) {
    Start();
    const std::pair<const char*, const char*> cases[]{{"2030-03-05T10:00:00", "2030-03-06T20:00:00"},
                                                      {"2030-03-09T20:00:00", "2030-03-11T20:00:00"},
                                                      {"2029-03-05T21:00:00", "2029-03-07T20:00:00"}};
    for (const auto& [now, end] : cases) {
        Use<WallClock>().StartAt(*DateTime::Parse(now));
        RunSeconds(1.1F);
        EXPECT_EQ(league.LeagueEndTime, *DateTime::Parse(end)) << now;
    }
}

TEST_F(LeagueTest, PromotesTheFirstFiveUpToTheLastLeagueAndPaysOnce) {
    Start();
    const std::tuple<int, int, int> cases[]{{0, 5, 1}, {0, 6, 0}, {4, 1, 4}};
    for (const auto& [before, rank, after] : cases) {
        league.currentLeagueID->Set(before);
        league.currentRankOrder->Set(rank);
        league.SetLeagueFinish();
        RunSeconds(1.1F);
        EXPECT_EQ(league.currentLeagueID->Get(), after) << rank;
        EXPECT_EQ(league.LastSeasonInfo->leagueID, before);
        EXPECT_TRUE(league.RankList.back().IsSelf());
        EXPECT_TRUE(league.ClaimLeagueReward(league.GetLeague(before)));
        EXPECT_FALSE(league.ClaimLeagueReward(league.GetLeague(before)));
    }
}

}  // namespace
}  // namespace game::league
