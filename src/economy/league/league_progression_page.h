#pragma once

#include "shell/ui/page.h"

namespace platform {
class Rect;
class ScrollView;
}  // namespace platform

namespace game::league {

class LeagueRankItem;
class LeagueSystem;

/// Carries the player's row up from its old rank to its new one, and hides itself.
class LeagueProgressionPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show();

private:
    Routine Climb(Ref<LeagueRankItem> self, int oldRank, int newRank);

    LeagueSystem* leagueSystem = nullptr;
    Ref<ScrollView> scrollRect;
    Ref<Object> rankItemParent;
    /// The gap that the row leaves, and where both wait while they are out of the list.
    Ref<Rect> swapItem;
    Ref<Object> swapItemParent;
};

}  // namespace game::league
