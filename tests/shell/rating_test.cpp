/*
 * Plays through the rating page with a scripted review service and a counter in place of the link
 * opener, then asks RatingSystem whether the page is due again. Mission number and delays are
 * shared variables, so a test must set the mission before it answers the page.
 */
#include "platform/services/links.h"
#include "platform/services/local/sqlite_store.h"
#include "platform/services/local/temporary_folder.h"
#include "platform/services/review.h"
#include "platform/ui/button.h"
#include "shell/ui/rating/rating_page.h"
#include "shell/ui/rating/rating_system.h"
#include "tests/support/world_test.h"

namespace game::ui {

namespace {

struct CountingLinks final : Links {
    void Open(std::string_view) override { ++opened; }
    int opened = 0;
};

struct ScriptedReview final : Review {
    // Only the second argument varies, so the request and the launch can be made to fail
    // separately.
    std::shared_ptr<const ReviewStep> Request() override { return std::make_shared<ReviewStep>(true, canRequest); }
    std::shared_ptr<const ReviewStep> Launch(const ReviewStep*) override {
        return std::make_shared<ReviewStep>(true, canLaunch);
    }
    bool canRequest = true, canLaunch = true;
};

// The answer is saved at once, so the world has a store; the folder is the first base so that it outlives the world.
class RatingTest : private TemporaryFolder, public WorldTest {
protected:
    RatingTest() { Install<KeyValueStore, SqliteStore>(Path() / "save.db"); }

    void ShowAndTap(std::string_view button) {
        const Ref<RatingPage> page = PanelManager::Get<RatingPage>();
        page->Show();
        page->GetObject().Find(button)->Get<Button>()->onClick.Raise();
        RunSeconds(0.5F);
        // The page removes itself after an answer, so the Ref must have gone false by now.
        EXPECT_FALSE(page);
    }
    bool IsDueAt(int missionIndex) {
        Shared<IntVariable>("currentMissionIndex").Set(missionIndex);
        return Asset<RatingSystem>().CanShowRatingPage();
    }

    CountingLinks& links = Install<Links, CountingLinks>();
    ScriptedReview& review = Install<Review, ScriptedReview>();
};

TEST_F(RatingTest, LaterPostponesAndACompletedFlowEndsIt) {
    Shared<IntVariable>("firstRatingPopupLevel").Set(5);
    Shared<IntVariable>("ratingNextLevelDelay").Set(3);
    EXPECT_FALSE(IsDueAt(4));
    EXPECT_TRUE(IsDueAt(5));
    // The last question set the mission to 5, and the postponement counts from there: 5 + 3 = 8,
    // so 7 is still too early.
    ShowAndTap("LaterButton");
    EXPECT_FALSE(IsDueAt(7));
    EXPECT_TRUE(IsDueAt(8));
    ShowAndTap("RatingButton");
    // A completed review ends the asking for good, however far the player gets, and needs no store
    // page.
    EXPECT_FALSE(IsDueAt(99));
    EXPECT_EQ(links.opened, 0);
}

TEST_F(RatingTest, EachFailureOpensTheStorePageOnceAndAsksAgain) {
    review.canLaunch = false;
    ShowAndTap("RatingButton");
    EXPECT_EQ(links.opened, 1);
    // The launch is still set to fail too, yet the page may open only one link: the total goes
    // from 1 to 2.
    review.canRequest = false;
    ShowAndTap("RatingButton");
    EXPECT_EQ(links.opened, 2);
    // A failed review does not count as an answer, so the page stays due.
    EXPECT_TRUE(IsDueAt(99));
}

}  // namespace

}  // namespace game::ui
