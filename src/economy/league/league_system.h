#pragma once

// The player is ranked against generated rivals, in seasons that end at a fixed time of day. The rivals play no faster
// than the clock: whenever the ranking is worked out, each catches up with the games that `botGameCurve` says are due.
// The player's row also holds his profile.

#include "economy/league/league_data.h"
#include "shell/system.h"

namespace game::league {

class LeagueSystem final : public System {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void LoadRemoteConfig() override;
    void Init(Component& host) override;

    bool IsActive() const { return leagueEnabled->Get() && MissionsUntilActive() <= 0; }
    int MissionsUntilActive() const { return leagueStartIndex->Get() - currentMissionIndex->Get(); }
    /// Builds the first season if there is none, and watches for its end.
    void Prepare();
    /// What a row of the result screen is worth; every row after the second counts as health.
    int RowScore(int rowIndex, int percentage) const;
    void CalculateLevelComplete(int score);
    /// Plays the rivals' games that the clock has brought since the ranking was last worked out, as a start does.
    void CatchUpRivals();
    /// Pays the league's currency; false when no reward is waiting.
    bool ClaimLeagueReward(const LeagueData& league);
    void SetLeagueFinish() { LeagueEndTime = WallClock::Now(); }

    const LeagueData& GetCurrentLeague() const { return GetLeague(currentLeagueID->Get()); }
    const LeagueData& GetLeague(int id) const { return leagues.at(static_cast<std::size_t>(id)); }
    /// "rank1" for the first league; checked for every league.
    static std::string NameKey(int id);
    /// No picture for an id out of range.
    Sprite Avatar(int id) const;
    const std::string& ChestKeyOf(LeagueRankType type) const;
    /// Never negative.
    TimeSpan RemainingTime() const { return std::max(LeagueEndTime - WallClock::Now(), TimeSpan{}); }

    std::vector<Sprite> userAvatars;
    std::vector<LeagueData> leagues;
    IntVariable* currentLeagueID = nullptr;
    /// From 1, after and before the last re-ranking.
    IntVariable* currentRankOrder = nullptr;
    IntVariable* oldRankOrder = nullptr;
    StringVariable* nameVariable = nullptr;
    IntVariable* scoreVariable = nullptr;
    IntVariable* avatarID = nullptr;
    BoolVariable* leagueEnabled = nullptr;

    bool HasLeagueReward = false;
    DateTime LeagueEndTime;
    /// Highest score first.
    std::vector<RankData> RankList;
    std::optional<SeasonInfo> LastSeasonInfo;
    Signal<> OnLeagueCompleted;

private:
    bool IsInitialised() const { return !RankList.empty(); }
    RankData& SelfRank();
    void Repair(LeagueSaveData& record) const;
    void StartSeason();
    void CreateBots();
    void CalculateLeagueEndTime();
    void KeepEndInReach();
    void CalculateBotScoreAndOrder();
    Routine LeagueEndProgression();
    void EndSeason();
    void OnTabChanged();

    IntVariable* leagueStartIndex = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    IntVariable* currentNavbarIndex = nullptr;
    std::vector<std::string> userNames;
    std::string participantChestKey, winnerChestKey, championChestKey;
    int leagueDurationHour = 0, leagueEndHour = 0, leagueEndMinute = 0;
    int missionScore = 0, healthScore = 0, headshotScore = 0;
    int botCount = 20;
    Curve botGameCurve;

    Ref<Component> _host;
    RoutineHandle _endCheck;
};

}  // namespace game::league
