/*
 * Runs the league's seasons: one ranking holds the player's row, marked by id 0, among simulated
 * rivals whose scores grow with the time that has passed. LoadData restores and repairs the saved
 * state, Init attaches the listeners, and Prepare starts a first season if there is none and the
 * routine that watches for the end. EndSeason keeps the result, promotes the player, starts the
 * next season, saves and then raises OnLeagueCompleted. Wins, loading and the league page all go
 * through CalculateBotScoreAndOrder, which brings the rivals up to date and sorts the rows.
 */
#include "economy/league/league_system.h"

#include "economy/profile/profile_view.h"
#include "platform/services/localization.h"
#include "platform/ui/text/text_style.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/panel_manager.h"

namespace game::league {

REGISTER_ASSET(LeagueSystem);

namespace {

// Saving and loading share this key; under another one, existing progress would not be found.
constexpr std::string_view LeagueKey = "league_data";
constexpr int LastPromotedRank = 5;
constexpr int HoursInDay = 24;
/// So many rivals never play.
constexpr int MostIdleBots = 10, FewestIdleBots = 3;
constexpr float UnnamedBotShare = 0.3F;

// The upper bound is exclusive, as it is where Range picks an index, so the number has four
// digits: 1000 to 9999.
std::string DefaultName() {
    return fmt::format("Player{}", GameRandom().Range(1000, 10000));
}

template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

}  // namespace

void LeagueSystem::Describe(Fields& fields) {
    fields.Require("userAvatars", userAvatars);
    fields.Require("leagues", leagues);
    fields.Shared("currentLeagueID", currentLeagueID);
    fields.Shared("currentRankOrder", currentRankOrder);
    fields.Shared("oldRankOrder", oldRankOrder);
    fields.Shared("leagueStartIndex", leagueStartIndex);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("nameVariable", nameVariable, "playerName");
    fields.Shared("scoreVariable", scoreVariable, "leagueScore");
    fields.Shared("avatarID", avatarID);
    fields.Require("userNames", userNames);
    fields.Shared("leagueEnabled", leagueEnabled);
    fields.Shared("currentNavbarIndex", currentNavbarIndex);
    fields.Require("participantChestKey", participantChestKey);
    fields.Require("winnerChestKey", winnerChestKey);
    fields.Require("championChestKey", championChestKey);
    fields.Require("leagueDurationHour", leagueDurationHour);
    fields.Add("leagueEndHour", leagueEndHour);
    fields.Add("leagueEndMinute", leagueEndMinute);
    fields.Require("missionScore", missionScore);
    fields.Require("healthScore", healthScore);
    fields.Require("headshotScore", headshotScore);
    fields.Add("botCount", botCount);
    fields.Require("botGameCurve", botGameCurve);
}

// Ids count from 0 and the text keys from 1: league 0 reads "rank1".
std::string LeagueSystem::NameKey(int id) {
    return fmt::format("rank{}", id + 1);
}

void LeagueSystem::Check() const {
    if (leagues.empty() || userAvatars.empty()) throw ContentError("expected a league and an avatar");
    // CreateBots takes each drawn name off its list, so with fewer names than rivals it would draw
    // from an empty one.
    if (Count(userNames) < botCount) throw ContentError("expected a name for every rival");
    // With 20 hours and an end at 12:00, a season begun at 10:00 would count from noon yesterday
    // and have ended at 08:00 today.
    if (leagueDurationHour < HoursInDay) throw ContentError("a season of under a day could end before it begins");
    for (int id = 0; id < Count(leagues); ++id) {
        if (!Use<Localization>().Has(NameKey(id))) throw ContentError(MissingKey(KeyKind::Text, NameKey(id)));
    }
}

void LeagueSystem::LoadData() {
    std::optional<LeagueSaveData> record = save::Records::Load<LeagueSaveData>(LeagueKey);
    if (!record) return;
    Repair(*record);
    // The ranking must be in place before the lines below, which read the player's row from it.
    RankList = std::move(record->rankList);
    currentLeagueID->Set(record->leagueID);
    nameVariable->Set(SelfRank().name);
    avatarID->Set(SelfRank().avatarID);
    scoreVariable->Set(SelfRank().score);
    LeagueEndTime = record->leagueEndTime;
    LastSeasonInfo = record->lastSeasonInfo;
    HasLeagueReward = record->hasLeagueReward;
    // The end is corrected before the rivals are scored, because their progress is worked out from
    // it. A season whose end has passed is not closed here but by LeagueEndProgression.
    KeepEndInReach();
    CalculateBotScoreAndOrder();
}

// Brings a loaded record into the range of the present content, so that the rest of the class can
// index leagues and avatars and find the player's row without further checks.
void LeagueSystem::Repair(LeagueSaveData& record) const {
    const int lastLeague = Count(leagues) - 1;
    record.leagueID = Clamp(record.leagueID, 0, lastLeague);
    if (record.lastSeasonInfo) {
        record.lastSeasonInfo->leagueID = Clamp(record.lastSeasonInfo->leagueID, 0, lastLeague);
    } else {
        // The result page describes the reward by the season's info, so a reward without that info
        // is dropped.
        record.hasLeagueReward = false;
    }
    // The row is added before a reference to it is taken, since growing the vector would
    // invalidate the reference.
    if (std::ranges::none_of(record.rankList, &RankData::IsSelf)) record.rankList.push_back({.name = DefaultName()});
    // A name typed before the field refused the letters that no face draws: they would stand as boxes on the badge
    // and in the league.
    RankData& self = *std::ranges::find_if(record.rankList, &RankData::IsSelf);
    if (std::string drawable = DrawableText(self.name); drawable != self.name) {
        self.name = drawable.empty() ? DefaultName() : std::move(drawable);
    }
    // The bound is the largest count of any league, not just the current one. It also limits how
    // often the scoring loop can run for a row.
    const int mostGames = std::ranges::max(leagues, {}, &LeagueData::maxGameCount).maxGameCount;
    for (RankData& row : record.rankList) {
        if (!Avatar(row.avatarID)) row.avatarID = 0;
        row.botTargetGameCount = Clamp(row.botTargetGameCount, 0, mostGames);
        row.currentGameCount = Clamp(row.currentGameCount, 0, mostGames);
    }
}

void LeagueSystem::SaveData(bool saveImmediately) {
    if (!IsActive() || !IsInitialised()) return;
    // The values are matched to the fields by position, so they must keep the order in which
    // LeagueSaveData declares them.
    const LeagueSaveData record{currentLeagueID->Get(), RankList, LastSeasonInfo, HasLeagueReward, LeagueEndTime};
    save::Records::Save(LeagueKey, record, saveImmediately);
}

void LeagueSystem::LoadRemoteConfig() {
    remote_config::DVR::LeagueEnabled().Drive(*leagueEnabled);
}

// The host lends its routines to the system, so Prepare can start the end check only after this
// call. The listeners copy a new name or avatar into the player's row, from where it reaches the
// ranking and the save.
void LeagueSystem::Init(Component& host) {
    _host = &host;
    nameVariable->OnChanged.Listen(this, [this](const std::string& name) {
        // The first Prepare sets the name before any row exists, and SelfRank would then search an
        // empty list.
        if (IsInitialised()) SelfRank().name = name;
    });
    avatarID->OnChanged.Listen(this, [this](int id) {
        if (IsInitialised()) SelfRank().avatarID = id;
    });
    currentNavbarIndex->OnChanged.Listen(this, &LeagueSystem::OnTabChanged);
    if (IsActive()) Prepare();
}

// May be called repeatedly: an existing season is kept, and a running end check is not started
// twice. Name and avatar are set before StartSeason, which copies them into the player's row.
void LeagueSystem::Prepare() {
    if (!IsInitialised()) {
        currentLeagueID->Set(0);
        nameVariable->Set(DefaultName());
        avatarID->Set(0);
        StartSeason();
    }
    if (_host && !_endCheck.IsRunning()) _endCheck = _host->StartRoutine(LeagueEndProgression());
}

void LeagueSystem::OnTabChanged() {
    using Tab = ui::NavigationBarView::Tab;
    const auto tab = static_cast<Tab>(currentNavbarIndex->Get());
    if (IsActive() && (tab == Tab::Mission || tab == Tab::League)) {
        Prepare();
        ui::PanelManager::Get<profile::ProfileView>()->Show(false);
    } else if (auto* badge = ui::PanelManager::Find<profile::ProfileView>()) {
        badge->Hide();
    }
}

// Needs a row with id 0 in the list, as the result of the search is used unchecked. The row is
// searched for each time because sorting moves it.
RankData& LeagueSystem::SelfRank() {
    return *std::ranges::find_if(RankList, &RankData::IsSelf);
}

// An id out of range gives an empty sprite, which Repair uses to recognise a bad avatar.
Sprite LeagueSystem::Avatar(int id) const {
    return id >= 0 && id < Count(userAvatars) ? userAvatars[static_cast<std::size_t>(id)] : Sprite();
}

const std::string& LeagueSystem::ChestKeyOf(LeagueRankType type) const {
    if (type == LeagueRankType::Champion) return championChestKey;
    return type == LeagueRankType::Winner ? winnerChestKey : participantChestKey;
}

// The order matters: scoring needs the end time, and CreateBots clears the whole list, so the
// player's row can only be added after it. That row keeps the default id 0, which makes it the
// player's.
void LeagueSystem::StartSeason() {
    scoreVariable->Set(0);
    CalculateLeagueEndTime();
    CreateBots();
    RankList.push_back({.name = nameVariable->Get(), .avatarID = avatarID->Get()});
    CalculateBotScoreAndOrder();
}

void LeagueSystem::CreateBots() {
    Random& random = GameRandom();
    const LeagueData& league = GetCurrentLeague();
    std::vector<std::string> names = userNames;
    // With 30 rivals this draws 20 to 27 active ones, which leaves 3 to 10 idle. The idle ones
    // keep a target of 0 games and so never score.
    const int activeCount = random.Range(std::max(botCount - MostIdleBots, 1), botCount - FewestIdleBots + 1);
    RankList.clear();
    for (int i = 0; i < botCount; ++i) {
        const auto name = names.begin() + random.Range(0, Count(names));
        RankData& bot = RankList.emplace_back();
        // Starts at 1, since id 0 would mark the rival as the player.
        bot.id = i + 1;
        // About three in ten rivals get a generated name instead; the drawn name is used up either
        // way.
        bot.name = random.Value() > UnnamedBotShare ? *name : DefaultName();
        bot.avatarID = random.Range(0, Count(userAvatars));
        if (i < activeCount) bot.botTargetGameCount = random.Range(league.minGameCount, league.maxGameCount + 1);
        names.erase(name);
    }
}

void LeagueSystem::CalculateLeagueEndTime() {
    // By the wall clock, so that a season over a night the clocks change also ends at the hour, where the next begins.
    const DateTime now = WallClock::Now();
    // Before today's end hour, the season counts as begun yesterday. With an end at 12:00 and 72
    // hours, a start on day 5 at 10:00 gives -1 + 3, so it ends on day 7 at noon; a start at 13:00
    // gives day 8. Hours beyond whole days are added after that.
    const int startDay = now < now.At(leagueEndHour, leagueEndMinute) ? -1 : 0;
    LeagueEndTime = now.At(leagueEndHour, leagueEndMinute, startDay + leagueDurationHour / HoursInDay)
                        .AddHours(leagueDurationHour % HoursInDay);
}

// A clock that was set back finds the season that holds the new time, rather than wait for the old end.
void LeagueSystem::KeepEndInReach() {
    // With 72-hour seasons, 100 hours left can't belong to this season, so the end is set anew. A
    // smaller step back leaves the end as it is.
    if (RemainingTime() > TimeSpan::FromHours(leagueDurationHour)) CalculateLeagueEndTime();
}

// The elapsed part of the season goes through the curve to give the share of games played by now.
// A rival with 20 games at a share of 0.5 should have 10; if 7 are counted, three more are scored.
// A season entered partway gives its rivals the earlier games at once.
void LeagueSystem::CalculateBotScoreAndOrder() {
    const TimeSpan elapsed = WallClock::Now() - LeagueEndTime.AddHours(-leagueDurationHour);
    const float share = Clamp01(botGameCurve.Evaluate(static_cast<float>(elapsed.TotalHours() / leagueDurationHour)));
    const auto someOf = [](int most) { return RoundToInt(GameRandom().Range(0.0F, static_cast<float>(most))); };
    for (RankData& bot : RankList) {
        if (bot.IsSelf()) continue;
        const int target = RoundToInt(share * static_cast<float>(bot.botTargetGameCount));
        for (int game = bot.currentGameCount; game < target; ++game) {
            // One game brings the full mission score plus random parts of the headshot and health
            // scores. The saturating sum stops at the limit of int instead of overflowing, which
            // would upset the sorting.
            bot.score = SaturatingAdd(bot.score, missionScore + someOf(headshotScore));
            bot.score = SaturatingAdd(bot.score, someOf(healthScore));
        }
        bot.currentGameCount = target;
    }
    // Stable, so rows with equal scores keep their order and don't trade ranks from one call to
    // the next.
    std::ranges::stable_sort(RankList, std::greater(), &RankData::score);
    // The old rank must be kept before the new one is set, as the progression page animates
    // between them. Each call replaces it, so a further call before that page opens would lose the
    // climb.
    oldRankOrder->Set(currentRankOrder->Get());
    currentRankOrder->Set(static_cast<int>(&SelfRank() - RankList.data()) + 1);
}

Routine LeagueSystem::LeagueEndProgression() {
    for (;;) {
        // The wait also gives each round of the outer loop a pause, even if the season has already
        // run out at the start.
        co_await NextFrame();
        // The clock is read again every second instead of sleeping until the end, so a changed
        // clock is noticed.
        while (RemainingTime() > TimeSpan{}) {
            KeepEndInReach();
            co_await Seconds(1);
        }
        EndSeason();
    }
}

void LeagueSystem::CatchUpRivals() {
    if (IsInitialised()) CalculateBotScoreAndOrder();
}

void LeagueSystem::EndSeason() {
    // The rivals' games since the last ranking count, as they do for a season that ended while the game was closed.
    CalculateBotScoreAndOrder();
    // A result still to be claimed was earned. A season that ends before he comes back for it went by unplayed, as
    // every win shows the claim first: it must not take that result's place.
    if (!HasLeagueReward) {
        // Taken before the promotion and before StartSeason, which resets the score and works out
        // a new rank.
        LastSeasonInfo = SeasonInfo{currentRankOrder->Get(), scoreVariable->Get(), currentLeagueID->Get()};
    }
    HasLeagueReward = true;
    // Rank 5 in league 0 moves up to league 1, while rank 6 stays. The last league has none above
    // it, so the id stays a valid index.
    if (currentRankOrder->Get() <= LastPromotedRank && currentLeagueID->Get() < Count(leagues) - 1) {
        currentLeagueID->Add(1);
    }
    // Comes after the promotion, so that the new rivals get the game counts of the new league.
    StartSeason();
    // Until this is on disk, each start draws the rivals' last games anew, and with them another result.
    SaveData(true);
    // Raised last, so listeners find the next season in place and the result ready to claim.
    OnLeagueCompleted.Raise();
}

int LeagueSystem::RowScore(int rowIndex, int percentage) const {
    const int full = rowIndex == 0 ? missionScore : rowIndex == 1 ? headshotScore : healthScore;
    // The division is done in float, so the result is rounded and not cut: 67 percent of 40 is
    // 26.8 and gives 27.
    return RoundToInt(static_cast<float>(full * percentage) / 100);
}

void LeagueSystem::CalculateLevelComplete(int score) {
    Prepare();
    scoreVariable->Add(score);
    // The shared variable holds the total and the row copies it; without the copy, the sort would
    // rank the player by the old score.
    SelfRank().score = scoreVariable->Get();
    CalculateBotScoreAndOrder();
    SaveData(true);
}

bool LeagueSystem::ClaimLeagueReward(const LeagueData& league) {
    // Reads and clears the flag in one step, so a reward is paid once and a repeated call changes
    // nothing.
    if (!std::exchange(HasLeagueReward, false)) return false;
    if (league.rewardType == CurrencyType::Money || league.rewardType == CurrencyType::Gold) {
        BalanceOf(league.rewardType)->Add(league.rewardAmount);
    }
    // Saved after the balance is raised and the flag cleared, so the record no longer offers the
    // reward.
    SaveData(true);
    return true;
}

}  // namespace game::league
