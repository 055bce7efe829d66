/*
 * Shows the running season as a ladder of leagues and a ranking, with a countdown to its end. Show
 * first lets the system start a season and bring the rivals up to date, then either hands over to
 * the result page, if a reward waits, or builds the cells and starts the scrolling and the
 * countdown. A season that ends while the page is open takes the same way to the result page. Hide
 * stops the routines that Show started.
 */
#include "economy/league/league_page.h"

#include "economy/league/league_items.h"
#include "economy/league/league_result_page.h"
#include "economy/league/league_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/widgets/scroll_view_focus_functions.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/time_span_functions.h"

namespace game::league {

REGISTER_COMPONENT(LeaguePage);

using ui::NavigationBarView;
using ui::PanelManager;

void LeaguePage::Describe(Fields& fields) {
    fields.Shared("leagueSystem", leagueSystem);
    fields.Child("leagueItemScrollRect", leagueItemScrollRect, "Ladder");
    fields.Child("leagueScrollRect", leagueScrollRect, "Ranking");
    fields.Child("leagueItemParent", leagueItemParent, "Ladder/Content");
    fields.Child("rankItemParent", rankItemParent, "Ranking/Content");
    fields.Child("leagueEndTimerText", leagueEndTimerText, "Timer/Label");
    fields.Child("leagueNameText", leagueNameText);
    fields.Child("leagueChampHeader", leagueChampHeader, "ChampionHeader");
    fields.Child("winnersHeader", winnersHeader);
    fields.Child("championRewardIcon", championRewardIcon, "ChampionHeader/RewardIcon");
    fields.Child("winnerRewardIcon", winnerRewardIcon, "WinnersHeader/RewardIcon");
    fields.Child("participantRewardIcon", participantRewardIcon, "ParticipantsHeader/RewardIcon");
}

void LeaguePage::OnCreate() {
    leagueSystem->nameVariable->OnChanged.Listen(this, &LeaguePage::RefreshSelf);
    leagueSystem->avatarID->OnChanged.Listen(this, &LeaguePage::RefreshSelf);
    leagueSystem->OnLeagueCompleted.Listen(this, &LeaguePage::OnLeagueCompleted);
    // These icons depend on the rank type alone and not on the league or season, so setting them
    // once is enough.
    championRewardIcon->sprite = RankRewardIcon(*leagueSystem, LeagueRankType::Champion);
    winnerRewardIcon->sprite = RankRewardIcon(*leagueSystem, LeagueRankType::Winner);
    participantRewardIcon->sprite = RankRewardIcon(*leagueSystem, LeagueRankType::Participant);
}

void LeaguePage::Show() {
    View().SetBehindOf(PanelManager::Get<NavigationBarView>()->GetObject());
    // A second Show of an open page ends here; going on would build the lists again and start
    // another countdown beside the first.
    if (IsVisible()) return;
    leagueSystem->Prepare();
    // The ranking is otherwise only worked out at a start and after a win, however long the game has stayed open.
    leagueSystem->CatchUpRivals();
    View().Show();
    // An unclaimed result comes before the new season, so no cells are built and no countdown runs
    // on this path.
    if (leagueSystem->HasLeagueReward) {
        StartRoutine(GoToResult());
        return;
    }
    CreateItems();
    StartRoutine(Focus());
    StartRoutine(CountDown());
}

void LeaguePage::Hide() {
    View().Hide();
    // CountDown has no end of its own and would otherwise go on behind the hidden page.
    StopAllRoutines();
}

void LeaguePage::OnLeagueCompleted() {
    if (IsVisible()) StartRoutine(GoToResult());
}

// It waits a frame, since the bar may still be selecting this tab.
Routine LeaguePage::GoToResult() {
    co_await NextFrame();
    PanelManager::Get<NavigationBarView>()->Show(NavigationBarView::Tab::Mission);
    PanelManager::Get<LeagueResultPage>()->Show();
}

void LeaguePage::CreateItems() {
    // Rows and ladder cells of the last showing go first, since CreateAll and Instantiate only add
    // to their parents.
    for (Object* cell : std::exchange(_cells, {})) cell->Destroy();
    const int selfRank = leagueSystem->currentRankOrder->Get();
    for (int rank = 1; LeagueRankItem * row : LeagueRankItem::CreateAll(*leagueSystem, *rankItemParent)) {
        Object& cell = *_cells.emplace_back(&row->GetObject());
        const LeagueRankType type = RankTypeOf(rank);
        // CreateAll puts rows at the end of the parent, where participants stay. The champion
        // moves to just below its header.
        if (type == LeagueRankType::Champion) cell.SetSiblingIndex(leagueChampHeader->SiblingIndex() + 1);
        // Rank 2 lands one place below the winners' header, rank 3 two places below, and so on.
        // This needs the rows handled in rising rank.
        if (type == LeagueRankType::Winner) cell.SetSiblingIndex(winnersHeader->SiblingIndex() + rank - 1);
        if (rank++ == selfRank) _selfRow = row;
    }
    for (const LeagueData& league : leagueSystem->leagues) {
        // The address is compared, as two leagues may hold equal values.
        const bool isSelf = &league == &leagueSystem->GetCurrentLeague();
        Object* cell = _cells.emplace_back(Instantiate("LeagueItem", leagueItemParent));
        cell->Get<LeagueItem>()->Init(league, isSelf);
        if (isSelf) _selfLeague = cell;
    }
    leagueNameText->SetKey(LeagueSystem::NameKey(leagueSystem->currentLeagueID->Get()));
}

void LeaguePage::RefreshSelf() {
    // The listeners run from creation on, and there is no row until the first CreateItems.
    if (!_selfRow) return;
    _selfRow->SetNameAndAvatar(leagueSystem->nameVariable->Get(), leagueSystem->Avatar(leagueSystem->avatarID->Get()));
}

Routine LeaguePage::Focus() {
    constexpr float Delay = 0.5F;
    co_await Seconds(Delay);
    using widgets::ScrollViewFocusFunctions::FocusOnItemCoroutine;
    // This scroll is started without waiting for it, so that the ladder and the ranking move
    // together.
    StartRoutine(FocusOnItemCoroutine(*leagueItemScrollRect, *_selfLeague, 1));
    co_await FocusOnItemCoroutine(*leagueScrollRect, _selfRow->GetObject(), 1);
}

Routine LeaguePage::CountDown() {
    for (;;) {
        const TimeSpan remaining = leagueSystem->RemainingTime();
        leagueEndTimerText->SetText(Translate(TEXT_KEY("time_left")) + " " +
                                    ui::TimeSpanFunctions::GetTimeText(remaining));
        // The wait comes from the time left, so the label is renewed when its text is due to
        // change and not every frame.
        co_await Seconds(ui::TimeSpanFunctions::SecondsToNextTick(remaining));
    }
}

}  // namespace game::league
