#pragma once

#include "platform/core/date_time.h"
#include "platform/ui/sprite.h"
#include "shell/ui/currency/currency_type.h"

namespace game::league {

struct LeagueData {
    void Describe(Fields& fields);

    Sprite leagueIcon, leagueBackground;
    CurrencyType rewardType = CurrencyType::Money;
    int rewardAmount = 0;
    /// For the authors; the player reads the text "rank<number>".
    std::string leagueName;
    /// The games that an active rival plays in a season, both included.
    int minGameCount = 0, maxGameCount = 0;
};

/// One row of the ranking.
struct RankData {
    void Describe(Fields& fields);
    bool IsSelf() const { return id == 0; }

    int id = 0;
    std::string name;
    int avatarID = 0, score = 0;
    /// The games of the whole season, and those already counted.
    int botTargetGameCount = 0, currentGameCount = 0;
};

struct SeasonInfo {
    void Describe(Fields& fields);

    int rank = 0, score = 0, leagueID = 0;
};

struct LeagueSaveData {
    void Describe(Fields& fields);

    int leagueID = 0;
    std::vector<RankData> rankList;
    std::optional<SeasonInfo> lastSeasonInfo;
    bool hasLeagueReward = false;
    DateTime leagueEndTime;
};

enum class LeagueRankType { Participant, Winner, Champion };

/// `rank` counts from 1.
LeagueRankType RankTypeOf(int rank);

}  // namespace game::league
