/*
 * Moves a settable wall clock through league seasons and checks when they end, who is promoted and
 * what can be claimed. Start has to come before a season is looked at, and results are read after
 * RunSeconds has let the league notice the change. Season ends fall at a local hour, so the test
 * on clock changes holds a ScopedTimeZone from before Start.
 */
#include "economy/league/league_system.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "tests/support/services_test.h"

namespace game::league {
namespace {

/// Local time is that of the zone for as long as it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied into a string, as setenv may invalidate what getenv returned. Without a value the
        // destructor unsets TZ instead of leaving it empty.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() {
        _old ? setenv("TZ", _old->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};

class LeagueTest : public ServicesTest {
protected:
    void Start() {
        Shared<IntVariable>("currentMissionIndex").Set(99);
        league.Init(*Object::Create("Host")->Add<Component>());
    }

    /// Sets the clock and gives the season-end check time to look.
    DateTime SeasonEndAt(const char* now) {
        Use<WallClock>().StartAt(*DateTime::Parse(now));
        RunSeconds(1.1F);
        return league.LeagueEndTime;
    }

    LeagueSystem& league = Asset<LeagueSystem>();
};

TEST_F(LeagueTest, AnchorsASeasonAtTheLastEndHourAlsoAfterTheClockWasSetBack) {
    Start();
    // A season ends two days after the latest 20:00: on 5 March at 10:00 that was on 4 March, so
    // the end is 6 March. At exactly 20:00 the same day counts.
    const std::pair<const char*, const char*> cases[]{{"2030-03-05T10:00:00", "2030-03-06T20:00:00"},
                                                      {"2030-03-09T20:00:00", "2030-03-11T20:00:00"},
                                                      {"2029-03-05T21:00:00", "2029-03-07T20:00:00"}};
    for (const auto& [now, end] : cases) EXPECT_EQ(SeasonEndAt(now), *DateTime::Parse(end)) << now;
}

TEST_F(LeagueTest, AnchorsASeasonAtTheEndHourOnTheDaysTheClocksChange) {
    const ScopedTimeZone berlin("Europe/Berlin");
    Start();
    // From 24 October 20:00+02:00 to 26 October 20:00+01:00 is 49 hours, so adding a flat 48 would
    // end the season at 19:00.
    const std::pair<const char*, const char*> cases[]{{"2026-03-29T22:00:00", "2026-03-31T20:00:00+02:00"},
                                                      {"2026-04-01T01:00:00", "2026-04-02T20:00:00+02:00"},
                                                      {"2026-10-24T21:00:00", "2026-10-26T20:00:00+01:00"}};
    for (const auto& [now, end] : cases) EXPECT_EQ(SeasonEndAt(now).ToString(), end) << now;
}

TEST_F(LeagueTest, PromotesTheFirstFiveUpToTheLastLeagueAndPaysOnce) {
    Start();
    // League before, rank, league after: fifth moves up, sixth stays, and the winner of league 4
    // has nowhere higher to go.
    const std::tuple<int, int, int> cases[]{{0, 5, 1}, {0, 6, 0}, {4, 1, 4}};
    for (const auto& [before, rank, after] : cases) {
        league.currentLeagueID->Set(before);
        // The season's end ranks the rows again: rivals that play no more games keep the player at that rank.
        for (int ahead = 0; RankData & row : league.RankList) {
            row.botTargetGameCount = row.currentGameCount = 0;
            // Only rivals advance `ahead`. For rank 5, four of them get 1000 and the others 0,
            // around the player's 500.
            row.score = row.IsSelf() ? 500 : ahead++ < rank - 1 ? 1000 : 0;
        }
        league.SetLeagueFinish();
        RunSeconds(1.1F);
        EXPECT_EQ(league.currentLeagueID->Get(), after) << rank;
        EXPECT_EQ(league.LastSeasonInfo->leagueID, before);
        EXPECT_EQ(league.LastSeasonInfo->rank, rank);
        EXPECT_TRUE(league.RankList.back().IsSelf());
        // The claim is for the league just played, not the one reached. The second case ends
        // league 0 again and can be claimed anew, so payment is once a season.
        EXPECT_TRUE(league.ClaimLeagueReward(league.GetLeague(before)));
        EXPECT_FALSE(league.ClaimLeagueReward(league.GetLeague(before)));
    }
}

}  // namespace
}  // namespace game::league
