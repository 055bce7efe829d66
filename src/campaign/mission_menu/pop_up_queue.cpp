/*
 * Shows the pop-ups that wait for the player on the mission menu, one at a time, then moves the
 * campaign map and runs the tutorials. ShowUpsell looks up the navigation bar and hands over to
 * RunQueue, which awaits one routine per kind of pop-up. Each of these checks its own conditions
 * and ends at once if it has nothing to show. The order of the calls in RunQueue is therefore the
 * order in which the player sees the pages.
 */
#include "campaign/mission_menu/mission_page.h"
#include "campaign/tutorials/tutorial_system.h"
#include "economy/league/league_progression_page.h"
#include "economy/league/league_result_page.h"
#include "economy/league/league_system.h"
#include "economy/offers/offer_page.h"
#include "economy/offers/offer_system.h"
#include "economy/store/no_ads.h"
#include "economy/store/store_system.h"
#include "roster/base/base_building_page.h"
#include "roster/base/base_building_system.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/rating/rating_page.h"
#include "shell/ui/rating/rating_system.h"

namespace game::mission_menu {
namespace {

using ui::PanelManager;

Routine ShowLeagueNews() {
    const auto& system = Asset<league::LeagueSystem>();
    if (!system.IsActive()) co_return;
    if (system.HasLeagueReward) {
        const Ref<league::LeagueResultPage> page = PanelManager::Get<league::LeagueResultPage>();
        page->Show();
        // The wait also ends when the page is gone, or the rest of the queue would hang on a claim
        // that can no longer come.
        co_await Until([page] { return !page || page->IsClaimed; });
    } else if (Shared<BoolVariable>("missionComplete").Get() &&
               system.currentRankOrder->Get() < system.oldRankOrder->Get()) {
        // Reached only without a waiting reward, and when the rank order has dropped, say from 5
        // to 3, after a completed mission.
        const Ref<league::LeagueProgressionPage> page = PanelManager::Get<league::LeagueProgressionPage>();
        page->Show();
        co_await ui::UntilHidden(page);
    }
}

Routine ShowQueuedOffers() {
    // This is the system's own list, not a copy, so an offer added to it while a page is open
    // still gets its turn.
    auto& queue = Asset<offers::OfferSystem>().PopupOfferList;
    while (!queue.empty()) {
        const Ref<offers::OfferPage> page = offers::OfferPage::Open(queue.front().offerKey, false);
        // The entry goes before the wait, so a queue that is cut short here does not show the same
        // offer again.
        queue.pop_front();
        co_await Until([page] { return !page || page->IsPassed(); });
    }
}

Routine OfferNoAds(bool isLogin) {
    if (Asset<store::StoreSystem>().hasNoAds->Get()) co_return;
    if (!Asset<offers::OfferSystem>().CheckNoAdsOfferCanShow(isLogin)) co_return;
    const Ref<store::NoAdsOfferPage> page = PanelManager::Get<store::NoAdsOfferPage>();
    page->Show(false);
    co_await ui::UntilHidden(page);
}

Routine AskForRating() {
    if (!Asset<ui::RatingSystem>().CanShowRatingPage()) co_return;
    const Ref<ui::RatingPage> page = PanelManager::Get<ui::RatingPage>();
    page->Show();
    co_await ui::UntilHidden(page);
}

Routine BuildBase() {
    if (!Asset<base::BaseBuildingSystem>().IsCanBuild() || !Shared<BoolVariable>("missionComplete").Get()) co_return;
    const Ref<base::BaseBuildingPage> page = PanelManager::Get<base::BaseBuildingPage>();
    page->Show(true);
    co_await ui::UntilHidden(page);
}

MissionPage* VisibleMissionPage() {
    MissionPage* page = PanelManager::Find<MissionPage>();
    return page && page->IsVisible() ? page : nullptr;
}

/// The bar comes first so that the queue ends with it, that is, with the menu.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): only its life is taken
Routine RunQueue([[maybe_unused]] ui::NavigationBarView& menu, bool isLogin) {
    co_await ShowLeagueNews();
    co_await ShowQueuedOffers();
    co_await OfferNoAds(isLogin);
    co_await AskForRating();
    co_await BuildBase();

    co_await Until([] { return VisibleMissionPage() != nullptr; });
    // The page is looked up afresh, since no pointer to it is kept across the waits above.
    VisibleMissionPage()->MapProgression();
    co_await Asset<tutorials::TutorialSystem>().ShowTutorials();
}

}  // namespace

Routine MissionPage::ShowUpsell(bool isLogin) {
    if (auto* menu = PanelManager::Find<ui::NavigationBarView>()) co_await RunQueue(*menu, isLogin);
}

}  // namespace game::mission_menu
