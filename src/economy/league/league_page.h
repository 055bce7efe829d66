/*
 * Keeps what the League tab needs between showing and hiding: the bound widgets, the cells it has
 * built, and the two among them that stand for the player.
 */
#pragma once

#include "shell/ui/page.h"

namespace platform {
class Image;
class ScrollView;
class Text;
}  // namespace platform

namespace game::league {

class LeagueRankItem;
class LeagueSystem;

/// The League tab: the ladder of leagues above the ranking.
class LeaguePage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void CreateItems();
    void RefreshSelf();
    void OnLeagueCompleted();
    Routine GoToResult();
    Routine Focus();
    Routine CountDown();

    LeagueSystem* leagueSystem = nullptr;
    Ref<ScrollView> leagueItemScrollRect, leagueScrollRect;
    Ref<Object> leagueItemParent, rankItemParent, leagueChampHeader, winnersHeader;
    Ref<Text> leagueEndTimerText, leagueNameText;
    Ref<Image> championRewardIcon, winnerRewardIcon, participantRewardIcon;

    // Holds the ranking rows and the ladder cells together, so that CreateItems can clear both
    // lists in one pass.
    std::vector<Ref<Object>> _cells;
    Ref<LeagueRankItem> _selfRow;
    Ref<Object> _selfLeague;
};

}  // namespace game::league
