/*
 * Checks when routines go on and when they end. The actor's coroutines write to its log before and
 * after their waits, so the text shows how far each has come, while the tests change the clock,
 * stop handles, or disable, deactivate and destroy the owner.
 */
#include "platform/core/time.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

struct Actor final : Component {
    Routine Count(std::string label, Wait wait) {
        log += label + "<";
        co_await std::move(wait);
        log += label + ">";
    }
    Routine Around(Routine inner) {
        co_await std::move(inner);
        log += "after";
    }
    Routine DoLater(std::function<void()> action, bool thenWait) {
        // Its characters lie outside the string object, so reading them after the action shows
        // that the routine's locals outlive a stop or the owner's destruction. The part logged
        // below is "text".
        const std::string local = "a text too long to be kept inside the string";
        // Without this wait the action would run inside StartRoutine, before the caller has the
        // handle that it stops.
        co_await NextFrame();
        action();
        log += local.substr(2, 4);
        if (thenWait) {
            // The condition holds at once, but a routine that has been stopped must not get past
            // the wait.
            co_await Until([] { return true; });
            log += "never";
        }
    }

    std::string log;
};

struct RoutineTest : WorldTest {
    Actor* actor = Object::Create("Actor")->Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsOnTheRightClock) {
    bool isOpen = false;
    Time::SetScale(0);
    actor->StartRoutine(actor->Count("game", Seconds(0.5F)));
    actor->StartRoutine(actor->Count("real", RealSeconds(0.5F)));
    actor->StartRoutine(actor->Count("frame", NextFrame()));
    actor->StartRoutine(actor->Count("open", Until([&] { return isOpen; })));
    EXPECT_EQ(std::exchange(actor->log, ""), "game<real<frame<open<");

    // The real wait of half a second ends on the 30th frame, so it is still pending after 29. Game
    // time stands still at scale 0.
    RunFrames(29);
    EXPECT_EQ(std::exchange(actor->log, ""), "frame>");
    isOpen = true;
    RunFrames();
    EXPECT_EQ(std::exchange(actor->log, ""), "real>open>");
    Time::SetScale(2);
    // At double speed, 15 frames make the half second of game time.
    RunFrames(15);
    EXPECT_EQ(actor->log, "game>");
}

TEST_F(RoutineTest, StoppedFromWithinItRunsOnToItsNextWait) {
    RoutineHandle handle;
    for (const bool thenWait : {true, false}) {
        handle = actor->StartRoutine(actor->Around(actor->DoLater([&] { handle.Stop(); }, thenWait)));
        RunFrames(3);
        EXPECT_EQ(std::exchange(actor->log, ""), "text");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, EndsWithItsOwnerOrOnDeactivationButNotOnDisabling) {
    actor->StartRoutine(actor->Count("a", NextFrame()));
    actor->SetEnabled(false);
    RunFrames();
    actor->StartRoutine(actor->Count("b", NextFrame()));
    actor->GetObject().SetActive(false);
    actor->StartRoutine(actor->Count("c", NextFrame()));
    actor->GetObject().SetActive(true);
    RunFrames();
    // Disabling leaves a running and lets b start. Deactivation ends b at its wait, and c, started
    // on an inactive object, does not even log its opening mark.
    EXPECT_EQ(actor->log, "a<a>b<");

    const Ref<Actor> ref = actor;
    actor->StartRoutine(actor->DoLater([&] { actor->GetObject().Destroy(); }, false));
    const RoutineHandle waiting = actor->StartRoutine(actor->Count("d", Seconds(1)));
    RunFrames();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(RoutineTest, GoesOnWhenTheOwnerOfANestedRoutineIsDestroyed) {
    Actor* page = Object::Create("Page")->Add<Actor>();
    // The page's log already holds "page<", so this condition stays false while the page lives;
    // the outer routine can go on only because the page is destroyed.
    actor->StartRoutine(actor->Around(page->Count("page", Until([page] { return page->log.empty(); }))));
    page->Destroy();
    RunFrames(2);
    EXPECT_EQ(actor->log, "after");
}

}  // namespace
}  // namespace platform
