/*
 * Runs a small two-layer graph on a box with a lid and compares the lid's place, or the number of
 * events raised, with values worked out by hand. The base layer fades between a shut state and a
 * blended open one, and the additive layer puts a jump on top. Tests set parameters, let time run
 * and then look, as the animator moves things during frames. A second graph does the same for an
 * interface element.
 */
#include "platform/animation/animator.h"

#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        // "shut" plays a clip without keys, so the lid keeps its rest place while an event comes
        // at the start of every half-second lap. "open" blends by `side` from (2, 1, 0) to its
        // mirror image (-2, 1, 0).
        Use<Content>().Provide("animation/lid", R"({
            "parameters": { "open": false, "side": 0, "knock": "trigger" },
            "poses": { "wide": { "Lid.position": [2, 1, 0] } },
            "clips": {
              "tick": { "length": 0.5, "loop": true, "events": [[0, "Tick"]], "keys": [] },
              "jump": { "length": 1, "interpolation": "Linear",
                        "keys": [ { "time": 0, "Lid.position": [0, 0, 0] }, { "time": 1, "Lid.position": [0, 0, 4] } ] } },
            "layers": [
              { "states": { "shut": "tick", "open": { "by": "side", "blend": [[0, "wide"], [1, { "mirror": "wide" }]] } },
                "transitions": [ { "to": "open", "when": "open", "fade": 1 }, { "to": "shut", "when": "!open", "fade": 1 } ] },
              { "additive": true, "states": { "rest": null, "jump": "jump" },
                "transitions": [ { "to": "jump", "when": "knock", "fade": 0 }, { "to": "rest", "after": 1, "fade": 0 } ] } ] })");
        Object* box = Build(R"({ "components": { "Animator": { "graph": "lid" } },
                                 "children": [ { "name": "Lid", "position": [0, 3, 0] } ] })");
        animator = box->Get<Animator>();
        lid = box->Find("Lid");
        // Listening starts before the first frame, so the tick at time 0 is counted.
        animator->OnEvent.Listen(box, [this] { ++ticks; });
        RunFrames();
    }
    void ExpectLidAt(Vec3 place) const { EXPECT_LT(Distance(lid->LocalPosition(), place), 0.01F); }

    Animator* animator = nullptr;
    Object* lid = nullptr;
    int ticks = 0;
};

TEST_F(AnimatorTest, FadesFromTheRestPoseBlendsAndAddsAnOverlay) {
    animator->SetBool("open", true);
    RunSeconds(0.5F);
    // Halfway through the one-second fade from rest (0, 3, 0) to (2, 1, 0).
    ExpectLidAt({1, 2, 0});
    RunSeconds(0.5F);
    animator->SetFloat("side", 0.75F);
    animator->SetTrigger("knock");
    RunSeconds(0.5F);
    // At side 0.75, x is 2 - 0.75 * 4 = -1. The jump is half done and adds 2 of its 4 along z.
    ExpectLidAt({-1, 1, 2});
    RunSeconds(0.6F);
    // The jump has passed its one second and the overlay is back at rest, adding nothing.
    ExpectLidAt({-1, 1, 0});
}

TEST_F(AnimatorTest, AnInterruptedFadeDoesNotJump) {
    animator->SetBool("open", true);
    RunSeconds(0.5F);
    animator->SetBool("open", false);
    RunFrames();
    // Starting the way back from either end pose would move the lid by about 1.4 at once.
    EXPECT_LT(Distance(lid->LocalPosition(), {1, 2, 0}), 0.1F);
    RunSeconds(1);
    ExpectLidAt({0, 3, 0});
}

TEST_F(AnimatorTest, RaisesAnEventOnceALapInItsOwnClock) {
    RunSeconds(1.2F);
    // Laps begin at 0, 0.5 and 1. With the scale at 0 none follow, until realTime lets those at
    // 1.5 and 2 through.
    EXPECT_EQ(ticks, 3);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(ticks, 3);
    animator->realTime = true;
    RunSeconds(1);
    EXPECT_EQ(ticks, 5);
}

TEST_F(AnimatorTest, KeepsItsPaceAfterDaysInOneState) {
    constexpr float Day = 86400;
    // Four days, then ten in total. A float counting seconds has steps of about 0.03 after four
    // days and 0.06 after ten, too coarse to add frames of a sixtieth correctly. Five seconds must
    // still give ten laps.
    for (const float days : {4, 6}) {
        world.Frame(days * Day);
        const int before = ticks;
        RunSeconds(5);
        EXPECT_NEAR(ticks - before, 10, 1) << "after " << days << " more days";
    }
}

TEST_F(AnimatorTest, HoldsWhileDisabledAndRewindsWhenDeactivated) {
    animator->SetTrigger("knock");
    RunSeconds(0.25F);
    animator->SetEnabled(false);
    RunSeconds(2);
    // A quarter of the jump is 1 along z, held for the two seconds; enabled again, it goes on from
    // there to 2.
    ExpectLidAt({0, 3, 1});
    animator->SetEnabled(true);
    RunSeconds(0.25F);
    ExpectLidAt({0, 3, 2});

    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    RunFrames();
    // Deactivating drops the jump altogether; had it been merely held, z would still be at least
    // 2.
    ExpectLidAt({0, 3, 0});
}

TEST_F(AnimatorTest, MovesAndFadesAnInterfaceElement) {
    Use<Content>().Provide("animation/card", R"({
        "clips": { "in": { "length": 0.2, "keys": [ { "time": 0, "Card.offset": [0, -300], "Card.alpha": 0 },
                                                    { "time": 0.2, "Card.offset": [0, 40], "Card.alpha": 1 } ] } },
        "layers": [ { "states": { "in": "in" } } ] })");
    const Object* page = Build(R"({ "components": { "Canvas": {}, "Animator": { "graph": "card" } }, "children": [
        { "name": "Card", "components": { "Rect": ["bottom", 0, 0, 100, 100], "CanvasGroup": {} } } ] })");
    RunSeconds(0.1F);
    // The clip names no interpolation, but halfway between two keys the value is still the mean.
    EXPECT_NEAR(page->Find("Card")->Get<CanvasGroup>()->alpha, 0.5F, 0.01F);
    RunSeconds(0.2F);
    // The last key holds after the clip's end: offset 40 plus half the height of 100 puts the
    // centre at 90.
    EXPECT_NEAR(page->Find("Card")->Position().y, 90, 0.01F);
}

TEST_F(AnimatorTest, RefusesUnknownNames) {
    EXPECT_THROW(animator->SetTrigger("kick"), ContentError);
    // This object has no child named Lid, which the graph's poses and clips move, so building it
    // fails at once.
    EXPECT_THROW(Build(R"({ "components": { "Animator": { "graph": "lid" } } })"), ContentError);
}

}  // namespace
}  // namespace platform
