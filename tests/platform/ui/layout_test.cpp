/*
 * Builds small screens from JSON, lets them settle and compares the resulting edges, text and
 * markers with figures worked out by hand. The figures hold for a screen of 1440 by 2960 with its
 * origin at the bottom left and y upwards. The rectangle forms come first, then moves and new
 * parents, nested and fitted layouts, text, and last a marker that follows a camera. Where a check
 * comes straight after a change with no frame run between, the result has to be there at once.
 */
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/services/localization.h"
#include "tests/platform/ui/ui_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using LayoutTest = UiTest;

// The numbers after an anchor name change meaning with the form. A corner takes offset and size,
// "fill" takes insets in the order left, top, right, bottom, and a band takes offset, thickness
// and two insets. So "topBand" with -100, 60, 10, 30 has its top at 2960 - 100 = 2860, its bottom
// at 2800, and runs from 10 to 1440 - 30 = 1410.
TEST_F(LayoutTest, PlacesByTheAuthoredForms) {
    const std::pair<std::string_view, std::array<int, 4>> cases[] = {
        {"{}", {0, 0, 1440, 2960}},
        {R"({ "size": [200, 100] })", {620, 1430, 820, 1530}},
        {R"(["topRight", -10, -20, 200, 100])", {1230, 2840, 1430, 2940}},
        {R"({ "at": ["bottomLeft", 5, 6], "size": 50, "pivot": "top" })", {5, 6, 55, 56}},
        {R"(["fill", 1, 2, 3, 4])", {1, 4, 1437, 2958}},
        {R"(["topBand", -100, 60, 10, 30])", {10, 2800, 1410, 2860}},
        {R"(["rightBand", -40, 100, 10, 30])", {1300, 30, 1400, 2950}},
        {R"({ "anchorMin": [0.5, 0], "anchorMax": [1, 0.25] })", {720, 0, 1440, 740}},
    };
    for (const auto& [rect, edges] : cases) {
        Screen(fmt::format(R"({{ "name": "It", "components": {{ "Rect": {} }} }})", rect));
        EXPECT_EQ(Edges("It"), edges) << rect;
    }
    // A bad form must fail while the screen is built, not fall back to some default place.
    EXPECT_THROW(Screen(R"({ "components": { "Rect": ["middle", 0, 0] } })"), ContentError);
}

TEST_F(LayoutTest, AMovedObjectKeepsItsOffsetWhenItsParentGrowsAndItsPlaceWhenReparented) {
    Screen(R"({ "name": "Box", "components": { "Rect": ["bottomLeft", 0, 0, 400, 400] }, "children": [
                { "name": "It", "components": { "Rect": ["topRight", 0, 0, 100, 100] } } ] })");
    // The position is the middle of the box, so its top right corner goes to 390, 380. Measured
    // from the parent's corner at 400, 400 that is the offset -10, -20.
    canvas->Find("It")->SetPosition({340, 330, 0});
    RunFrames();
    EXPECT_EQ(The("It").AnchoredPosition(), Vec2(-10, -20));
    The("Box").SetSize({600, 500});
    // The parent's corner is now at 600, 500, and the kept offset puts the child's corner at 590,
    // 480.
    EXPECT_THAT(Edges("It"), ElementsAre(490, 380, 590, 480));
    canvas->Find("It")->SetParent(canvas);
    RunFrames();
    EXPECT_THAT(Edges("It"), ElementsAre(490, 380, 590, 480));
}

// Height of the list: 20 padding + 100 head + 10 spacing + 400 grid + 20 padding = 550, hence a
// bottom of 2960 - 550 = 2410. The grid is 460 wide and holds two cells of 200 in a row, centred,
// so the first row starts at 20 + 30 = 50 and C stands alone in the middle of the second.
TEST_F(LayoutTest, NestedLayoutsFitTheirContentAtOnceAndLeaveTweenedChildrenAlone) {
    Screen(R"({ "name": "List", "components": { "Rect": ["topLeft", 0, 0, 500, 0],
                  "VerticalLayout": { "fit": true, "stretch": true, "spacing": 10, "padding": 20, "childScale": true } },
                "children": [
                  { "name": "Head", "components": { "Rect": { "size": 100 } } },
                  { "name": "Grid", "components": { "GridLayout": { "cell": 200, "fit": true } },
                    "children": [ { "name": "A" }, { "name": "B" }, { "name": "C" } ] } ] })");
    EXPECT_THAT(Edges("List"), ElementsAre(0, 2410, 500, 2960));
    EXPECT_THAT(Edges("B"), ElementsAre(250, 2630, 450, 2830));
    EXPECT_THAT(Edges("C"), ElementsAre(150, 2430, 350, 2630));

    canvas->Find("A")->SetActive(false);
    canvas->Find("Head")->SetLocalScale({1, 2, 1});
    // Without A the grid needs one row, and the head counts with its scale: 20 + 200 + 10 + 200 +
    // 20 = 450.
    The("List").RebuildLayout();
    EXPECT_THAT(Edges("List"), ElementsAre(0, 2510, 500, 2960));
    EXPECT_THAT(Edges("B"), ElementsAre(50, 2530, 250, 2730));

    // A child moved by hand must stay there, even though frames run and its parent is a layout.
    canvas->Find("B")->SetPosition({100, 100, 0});
    RunFrames();
    EXPECT_THAT(Edges("B"), ElementsAre(0, 0, 200, 200));
}

TEST_F(LayoutTest, AFittedRowKeepsItsLeastLengthAndCentresWhatIsShorter) {
    Screen(R"({ "name": "Row", "components": { "Rect": { "at": ["bottomLeft", 0, 0, 300, 50], "pivot": [0, 0.5] },
                  "HorizontalLayout": { "fit": true, "least": 300, "padding": [10, 0] } },
                "children": [ { "name": "A", "components": { "Rect": { "size": [100, 50] } } } ] })");
    // The content needs 10 + 100 + 10 = 120, less than the least length of 300, so the row stays
    // at 300 and A is centred in it. With A at 400 the row grows to 420, and the pivot on its left
    // side keeps that edge at 0.
    EXPECT_THAT(Edges("Row"), ElementsAre(0, 0, 300, 50));
    EXPECT_THAT(Edges("A"), ElementsAre(100, 0, 200, 50));
    The("A").SetSize({400, 50});
    RunFrames();
    EXPECT_THAT(Edges("Row"), ElementsAre(0, 0, 420, 50));
    EXPECT_THAT(Edges("A"), ElementsAre(10, 0, 410, 50));
}

TEST_F(LayoutTest, TextWrapsThenShrinksAndReportsWhatCannotBeRead) {
    Screen(R"({ "name": "It", "components": { "Rect": { "size": [400, 140] }, "Text": {} } },
              { "template": "kit/button_price", "with": { "size": [400, 180] } })");
    Text& text = The<Text>("It");
    text.SetText("Hold the bridge until dawn");
    EXPECT_GT(text.InkBounds().Size().y, 2 * text.FontSize());
    EXPECT_FALSE(text.Overflows());
    // A single word has no place to wrap, so it has to shrink to the width of 400. The longer one
    // below still keeps to the width but is reported as overflowing.
    text.SetText("Maschinengewehrstellung");
    EXPECT_LE(text.InkBounds().Size().x, 401);
    EXPECT_FALSE(text.Overflows());
    text.SetText("Maschinengewehrstellungsbesatzungsmitglied");
    EXPECT_LE(text.InkBounds().Size().x, 401);
    EXPECT_TRUE(text.Overflows());

    The<Text>("Label").SetText("1,000,000,000");
    RunFrames();
    EXPECT_GE(Edges("Icon")[0], Edges("Content")[0]);
    EXPECT_LE(Edges("Label")[2], Edges("Content")[2]);
}

TEST_F(LayoutTest, TextObeysKnownTagsSurvivesBrokenBytesAndFollowsTheLanguage) {
    Screen(R"({ "name": "It", "components": { "Text": "service_skip" } })");
    Text& text = The<Text>("It");
    EXPECT_EQ(text.GetText(), "Skip");
    Use<Localization>().SetLanguage(Use<Localization>().Languages()[1]);
    EXPECT_EQ(text.GetText(), "Passer");

    // Colour tags vanish, even the malformed one, and the line break becomes a newline. An unknown
    // tag and an icon name with a path in it stay as plain text, and the cut-off character at the
    // end becomes one replacement character.
    text.SetText("<color=red>é€</color><br>1 < 2 <odd><color=\"><icon=../x>\xE2\x82");
    EXPECT_EQ(text.PlainText(), "é€\n1 < 2 <odd><icon=../x>\uFFFD");
    EXPECT_THROW(Screen(R"({ "components": { "Text": "no_such_key" } })"), ContentError);
}

// A man at the very edge of the view, whom the slightest sway takes in and out of it, keeps his marker.
TEST_F(LayoutTest, AnOffscreenMarkerPointsTheWayAndHoldsAtTheEdgeOfTheScreen) {
    Object* eye = Build(R"({ "components": { "Camera": { "fieldOfView": 55 } } })");
    Object* man = Build(R"({ "components": { "OffscreenIndicator": {} } })");
    const auto marker = [] {
        for (Object* root : SceneRoots()) {
            if (Object* found = root->Find("OffscreenMarker/Marker"); found && found->IsActive()) return found;
        }
        // The cast gives both returns the same type, which the deduced return type of the lambda
        // needs.
        return static_cast<Object*>(nullptr);
    };
    // Where the point above his feet lies on the right edge, 10 m ahead.
    const Camera& camera = *eye->Get<Camera>();
    float edge = 0;
    for (float x = 0; camera.WorldToScreen({x, 1.2F, 10}).x < ScreenSize.x; x += 0.001F) edge = x;

    man->SetPosition({edge + 1, 0, 10});
    RunFrames(2);
    ASSERT_TRUE(marker());
    EXPECT_GT(Rect::Of(*marker()).AnchoredPosition().x, 0) << "it points to the right";

    int changes = 0;
    bool wasShown = true;
    for (int frame = 0; frame < 30; ++frame) {
        // Three centimetres to either side of the edge, in turn from frame to frame.
        man->SetPosition({edge + (frame % 2 == 0 ? -0.03F : 0.03F), 0, 10});
        RunFrames();
        changes += std::exchange(wasShown, marker() != nullptr) != wasShown;
    }
    EXPECT_EQ(changes, 0) << "swaying across the edge";

    man->SetPosition({edge - 1, 0, 10});
    RunFrames(2);
    EXPECT_FALSE(marker()) << "well inside the view";
}

}  // namespace
}  // namespace platform
