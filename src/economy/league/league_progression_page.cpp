/*
 * Plays the player's climb in the ranking after a change of rank. Show builds the list in its new
 * order, and Climb first measures where the row will end, puts it back at the old rank, then lifts
 * it out, moves it and sets it in again. A gap item takes the row's place in the layout while the
 * row is away, so that the list closes and opens smoothly.
 */
#include "economy/league/league_progression_page.h"

#include "economy/league/league_items.h"
#include "economy/league/league_system.h"
#include "platform/ui/ui.h"
#include "roster/widgets/scroll_view_focus_functions.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/loading_panel.h"
#include "shell/ui/panel_manager.h"

namespace game::league {

REGISTER_COMPONENT(LeagueProgressionPage);

namespace {

namespace Focus = widgets::ScrollViewFocusFunctions;

constexpr float ScrollSpeed = 2;
constexpr float LiftScale = 1.1F, LiftDuration = 0.25F, MoveDuration = 0.5F;
constexpr float StartPause = 0.5F, EndPause = 1;

}  // namespace

void LeagueProgressionPage::Describe(Fields& fields) {
    fields.Shared("leagueSystem", leagueSystem);
    fields.Child("scrollRect", scrollRect, "Ranking");
    fields.Child("rankItemParent", rankItemParent, "Ranking/Content");
    fields.Child("swapItem", swapItem);
    fields.Child("swapItemParent", swapItemParent);
}

void LeagueProgressionPage::Show() {
    View().Show();
    const auto rows = LeagueRankItem::CreateAll(*leagueSystem, *rankItemParent);
    const int rank = leagueSystem->currentRankOrder->Get();
    // Rows come in rank order and ranks count from 1, so rank 4 is rows[3].
    StartRoutine(Climb(rows.at(static_cast<std::size_t>(rank - 1)), leagueSystem->oldRankOrder->Get(), rank));
}

Routine LeagueProgressionPage::Climb(Ref<LeagueRankItem> self, int oldRank, int newRank) {
    Object& row = self->GetObject();
    Rect& page = Rect::Of(GetObject());
    const Vec2 rowSize = Rect::Of(row).Size();
    self->SetRank(oldRank);
    page.RebuildLayout();
    Focus::FocusOnItem(*scrollRect, row);
    // The end position and the scroll are measured together, with the row at its new rank. The row
    // later flies to a fixed point, which is right only once the list stands at this same scroll.
    const Vec2 endScroll = scrollRect->NormalizedPosition();
    const Vec3 endPosition = row.Position();
    // From rank 9 to 4, the row is built at index 3, waits here at index 8 and returns to index 3
    // at the end.
    row.SetSiblingIndex(oldRank - 1);
    page.RebuildLayout();
    co_await ui::UntilHidden(ui::PanelManager::Find<ui::LoadingPanel>());
    co_await Focus::FocusOnItemCoroutine(*scrollRect, row, ScrollSpeed);
    co_await Seconds(StartPause);

    Object& gap = swapItem->GetObject();
    gap.SetParent(rankItemParent);
    gap.SetSiblingIndex(row.SiblingIndex());
    swapItem->SetSize(rowSize);
    const Vec3 startPosition = row.Position();
    row.SetParent(swapItemParent);
    Rect::Of(row).RebuildLayout();
    // The new parent may place the row elsewhere, so the position read before the move is put back
    // and the row doesn't jump.
    row.SetPosition(startPosition);
    TweenScale(this, row, LiftScale, LiftDuration);
    TweenSize(this, *swapItem, {rowSize.x, 0}, LiftDuration).SetEase(Ease::Linear);
    co_await Seconds(LiftDuration);

    audio::SoundManager::PlaySoundEffect(SOUND_KEY("chest_progress"));
    TweenMove(this, row, endPosition, MoveDuration);
    TweenValue(this, oldRank, newRank, MoveDuration, [self](int rank) { self->SetRank(rank); });
    co_await Focus::LerpToScrollPositionCoroutine(*scrollRect, endScroll, ScrollSpeed);

    // The gap has no height by now, so it can change places unseen before it opens at the new
    // rank.
    gap.SetSiblingIndex(newRank - 1);
    TweenScale(this, row, 1, LiftDuration);
    // The growing gap changes the content's height and with it the meaning of a normalized
    // position, so the scroll is set again at each update.
    TweenSize(this, *swapItem, rowSize, LiftDuration).SetEase(Ease::Linear).OnUpdate([this, endScroll] {
        scrollRect->SetNormalizedPosition(endScroll);
    });
    co_await Seconds(LiftDuration);

    audio::SoundManager::PlaySoundEffect(SOUND_KEY("reward_pop"));
    gap.SetParent(swapItemParent);
    row.SetParent(rankItemParent);
    row.SetSiblingIndex(newRank - 1);
    co_await Seconds(EndPause);
    View().Hide();
}

}  // namespace game::league
