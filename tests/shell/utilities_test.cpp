/*
 * Tries out small helpers of the shell: pausing, time texts, rectangle overlap, movement along an
 * arc, the safe area, the pointer and bone references. Most of the UI pieces are built under the
 * tagged main canvas of the fixture. Anything that moves or follows another object is given frames
 * before its position is compared.
 */
#include "platform/assets/content.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui.h"
#include "shell/level_flow/time_manager.h"
#include "shell/ui/pointer_view.h"
#include "shell/ui/rect_transform_functions.h"
#include "shell/ui/time_span_functions.h"
#include "shell/ui/ui_safe_area.h"
#include "shell/util/over_time_movement_controller.h"
#include "tests/support/services_test.h"

namespace game {

namespace {

class ShellUtilitiesTest : public ServicesTest {
protected:
    Object* canvas = Build(R"({"name": "Canvas", "tag": "MainCanvas", "components": {"Canvas": {}}})");
};

TEST_F(ShellUtilitiesTest, NoEffectEndsThePause) {
    using level_flow::TimeManager;
    // The pause sets the scale to 0. Another constant scale, a reset and a passing effect follow,
    // and none of them may lift it.
    TimeManager::SetConstTimeScale(0);
    TimeManager::SetConstTimeScale(0.5F);
    TimeManager::ResetTime();
    TimeManager::SetTimeScale(1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShellUtilitiesTest, TimeTextShowsTheTwoLargestUnits) {
    // 88,200 seconds are a day and half an hour, so the hours show 0 and the minutes are dropped.
    // Below a minute the zero minutes stay, and a negative span is held at zero.
    const std::map<int, std::string> cases{{88'200, "1d 0h"}, {3'660, "1h 1m"}, {59, "0m 59s"}, {-4, "0m 0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ui::TimeSpanFunctions::GetTimeText(TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST_F(ShellUtilitiesTest, OverlapNeedsAnEdgeInside) {
    const auto square = [this](int x, int size) {
        return Build(fmt::format(R"({{"components": {{"Rect": {{"at": ["center", {0}, 0, {1}, {1}]}}}}}})", x, size),
                     canvas);
    };
    const auto overlaps = [&](int x, int size) {
        return ui::RectTransformFunctions::IsInsideOrCutWith(*square(0, 100), *square(x, size));
    };
    // The first square reaches from -50 to 50. The second spans 45 to 65 and has an edge inside.
    EXPECT_TRUE(overlaps(55, 20));
    // From 50 to 70 the edges only touch, which is not enough.
    EXPECT_FALSE(overlaps(60, 20));
    // From -100 to 100 the second square surrounds the first, so none of its edges lies inside.
    EXPECT_FALSE(overlaps(0, 200));
}

TEST_F(ShellUtilitiesTest, AnArcRisesAndArrivesEvenWithoutLength) {
    auto* mover = Build(R"({"components": {"OverTimeMovementController": {"movementSpeed": 10}}})")
                      ->Get<util::OverTimeMovementController>();
    int arrivals = 0;
    // Start and target are the same point. The move has no length to divide by and must report its
    // arrival within the call.
    mover->StartMovement({0, 0, 0}, {mover, [&] { ++arrivals; }});
    EXPECT_EQ(arrivals, 1);
    mover->StartMovement({10, 0, 0}, {mover, [&] { ++arrivals; }});
    // Ten units at speed 10 take about a second, so this looks at the middle, where the arc is
    // high.
    RunSeconds(0.5F);
    EXPECT_GT(mover->GetObject().Position().y, 1);
    RunSeconds(1);
    EXPECT_EQ(arrivals, 2);
    EXPECT_LT(Distance(mover->GetObject().Position(), Vec3(10, 0, 0)), 0.2F);
}

TEST_F(ShellUtilitiesTest, TheSafeAreaGivesWayToNotchAndBanner) {
    Object* panel =
        Build(R"({"components": {"Rect": {}, "UISafeArea": {"safeAreaSide": "Top", "bannerSide": "Bot"}}})", canvas);
    Shared<BoolVariable>("bannerVisibility").Set(true);
    // The top stops at 2860 for the notch. The lower 60 is not applied, because only the top side
    // follows the safe area and the bottom makes room for the banner.
    Use<Interface>().safeArea = {{0, 60}, {1440, 2860}};
    RunFrames(2);
    const auto corners = Rect::Of(*panel).WorldCorners();
    EXPECT_NEAR(corners[0].y, ui::UISafeArea::GetBannerHeight(), 0.1F);
    EXPECT_NEAR(corners[2].y, 2860, 0.1F);
}

TEST_F(ShellUtilitiesTest, ThePointerTravelsToItsTarget) {
    // A rect without size has its position exactly at the given point, so the pointer's goal is
    // (100, 200).
    const Object* target = Build(R"({"components": {"Rect": {"at": ["bottomLeft", 100, 200, 0, 0]}}})", canvas);
    auto* pointer = ui::PanelManager::Get<ui::PointerView>();
    pointer->Point(*target);
    RunSeconds(0.6F);
    EXPECT_LT(Distance(pointer->GetObject().Position(), Vec3(100, 200, 0)), 0.1F);
}

TEST_F(ShellUtilitiesTest, AReferenceTakesItsBonesPoseInTheFrameOfTheAnimation) {
    // The pose lifts the hand by 2 in the arm's space. The arm is turned about the vertical axis
    // only, so the hand ends at (5, 2, 0).
    Use<Content>().Provide("animation/reach", R"({ "poses": { "up": { "Hand.position": [0, 2, 0] } },
                                                   "layers": [ { "states": { "hold": "up" } } ] })");
    const Object* body = Build(R"({ "components": { "Animator": { "graph": "reach" },
        "ModelBoneReference": { "references": [ { "source": "Arm/Hand", "reference": "Prop" } ] } },
      "children": [ { "name": "Arm", "position": [5, 0, 0], "rotation": [0, 90, 0], "children": [ { "name": "Hand" } ] },
                    { "name": "Prop", "position": [0, 0, -3] } ] })");
    RunFrames();
    const Object &hand = *body->Find("Arm/Hand"), &prop = *body->Find("Prop");
    EXPECT_LT(Distance(hand.Position(), {5, 2, 0}), 1e-4F);
    // No further frame is run: the prop must be placed after the animation within the same frame,
    // or it would still show the hand's earlier pose.
    EXPECT_LT(Distance(prop.Position(), hand.Position()), 1e-4F);
    // The prop itself has no rotation in the template, so it can only match by taking over the
    // quarter turn the hand inherits from the arm.
    EXPECT_LT(Angle(prop.Rotation(), hand.Rotation()), 0.01F);
}

}  // namespace

}  // namespace game
