/*
 * Names the fields of the league's records for the field system and sorts a rank into one of three
 * reward groups.
 */
#include "economy/league/league_data.h"

namespace game::league {

void LeagueData::Describe(Fields& fields) {
    fields.Require("leagueIcon", leagueIcon);
    fields.Require("leagueBackground", leagueBackground);
    fields.Require("rewardType", rewardType);
    fields.Require("rewardAmount", rewardAmount);
    fields.Add("leagueName", leagueName);
    fields.Require("minGameCount", minGameCount);
    fields.Require("maxGameCount", maxGameCount);
}

void RankData::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("name", name);
    fields.Add("avatarID", avatarID);
    fields.Add("score", score);
    fields.Add("botTargetGameCount", botTargetGameCount);
    fields.Add("currentGameCount", currentGameCount);
}

void SeasonInfo::Describe(Fields& fields) {
    fields.Add("rank", rank);
    fields.Add("score", score);
    fields.Add("leagueID", leagueID);
}

void LeagueSaveData::Describe(Fields& fields) {
    fields.Add("leagueID", leagueID);
    fields.Add("rankList", rankList);
    fields.Add("lastSeasonInfo", lastSeasonInfo);
    fields.Add("hasLeagueReward", hasLeagueReward);
    fields.Add("leagueEndTime", leagueEndTime);
}

// Ranks count from 1: rank 1 is the champion, 2 to 4 are winners, and 5 and beyond are
// participants. Only the upper bound is tested, so a rank of 0 would also come out as Winner.
LeagueRankType RankTypeOf(int rank) {
    constexpr int LastWinnerRank = 4;
    // Has to be tested first, as rank 1 also lies within LastWinnerRank.
    if (rank == 1) return LeagueRankType::Champion;
    return rank <= LastWinnerRank ? LeagueRankType::Winner : LeagueRankType::Participant;
}

}  // namespace game::league
