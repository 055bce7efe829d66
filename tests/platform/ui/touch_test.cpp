/*
 * Plays touches, drags, wheel and typing through the shared pointer and checks which button, area,
 * list, slider or field answers. A listener for clicks on any button writes down the names, so the
 * tests see what the interface reports and not what a single button believes. Positions are mostly
 * given as offsets from the middle of the screen, where the objects are centred. Many checks need
 * frames between press, change and release, since the order of these steps is what is being
 * tested.
 */
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/ui/screens/service_screens.h"
#include "platform/ui/text_field.h"
#include "tests/platform/ui/ui_test.h"

namespace platform {
namespace {

// Names are appended, so two clicks from one tap would show as two names run together, and an
// empty string means that nothing was clicked.
class TouchTest : public UiTest {
protected:
    TouchTest() {
        Use<Interface>().onAnyClick.Listen(&owner, [this](Button* button) { clicked += button->GetObject().Name(); });
    }
    std::string ClickAt(Vec2 point) {
        // Names left over from earlier touches must not count towards this tap.
        clicked.clear();
        Tap(point);
        return clicked;
    }

    const Vec2 middle = ScreenSize / 2.0F;
    Owner owner;
    std::string clicked;
};

// Later siblings lie on top. Front is 600 wide but its group masks it to 200, so a point 200 off
// the middle misses it and reaches Back, although it is inside Front's own rectangle. The image
// lets touches through until it is told to block.
TEST_F(TouchTest, GroupsMasksAndOrderDecideWhoIsClicked) {
    Screen(R"({ "name": "Back", "components": { "Button": {} } },
              { "name": "Group", "components": { "Rect": { "size": 200 }, "CanvasGroup": {}, "Mask": {} }, "children": [
                { "name": "Front", "components": { "Rect": { "size": 600 }, "Button": {} } } ] },
              { "name": "Ornament", "components": { "Image": {} } })");
    EXPECT_EQ(ClickAt(middle), "Front");
    EXPECT_EQ(ClickAt(middle + 200.0F), "Back");
    // A group that is not interactable still stops the touch: nothing is clicked, not even Back.
    // Once it no longer blocks touches, they fall through to Back.
    The<CanvasGroup>("Group").interactable = false;
    EXPECT_EQ(ClickAt(middle), "");
    The<CanvasGroup>("Group").blocksTouches = false;
    EXPECT_EQ(ClickAt(middle), "Back");
    The<Image>("Ornament").blocks = true;
    EXPECT_EQ(ClickAt(middle), "");
    // A higher order lifts Back above its later siblings, so the blocking image no longer covers
    // it.
    The("Back").order = 1;
    EXPECT_EQ(ClickAt(middle), "Back");
}

TEST_F(TouchTest, AClickNeedsAReleaseOnTheSameLivingButton) {
    Screen(R"({ "name": "It", "components": { "Rect": { "size": 400 }, "Button": {} } })");
    // Two units inside the right edge at 200. Pressed, the button is drawn at 0.94 of its size and
    // ends at 188, so a test against the sunken shape would lose this click.
    const Vec2 edge = middle + Vec2(198, 0);
    Drag(edge, edge);
    EXPECT_EQ(std::exchange(clicked, ""), "It") << "sinking must not move it from under the finger";
    // Released in the corner of the screen, away from the button, this must not click.
    Drag(middle, {0, 0});
    // Cancelling comes first because destroying the button leaves nothing to press. The frame
    // between the press and the interference lets the press take hold.
    for (const auto& interfere : std::initializer_list<std::function<void()>>{[] { Use<Pointer>().Cancel(); },
                                                                              [&] { canvas->Find("It")->Destroy(); }}) {
        Use<Pointer>().Press(middle);
        RunFrames();
        interfere();
        Use<Pointer>().Release();
        RunFrames(2);
    }
    EXPECT_EQ(clicked, "");
}

// A mouse button is let go a tenth of a second or so after it went down, while a page may still be popping in.
TEST_F(TouchTest, AButtonThatMovesUnderTheFingerStillTakesItsClick) {
    // It covers 200 to 400 right of the middle and Next 400 to 600, and the finger goes down at
    // 390. Scaled by 0.8 the two cover 160 to 320 and 320 to 480, so the finger is then over Next;
    // shifted by 250, It starts at 450 and the finger is over neither. The click still belongs to
    // It, unless It has shrunk to nothing or something covers it.
    Screen(R"({ "name": "Frame", "components": { "Rect": {} }, "children": [
                { "name": "It", "components": { "Rect": { "at": ["center", 300, 0, 200, 200] }, "Button": {} } },
                { "name": "Next", "components": { "Rect": { "at": ["center", 500, 0, 200, 200] }, "Button": {} } } ] },
              { "name": "Veil", "components": { "Image": { "blocks": true } } })");
    Object& frame = *canvas->Find("Frame");
    Object& veil = *canvas->Find("Veil");
    const Vec2 nearItsEdge = middle + Vec2(390, 0);
    struct Case {
        const char* meanwhile;
        float frameScale;
        float frameShift;
        bool isVeiled;
        const char* clicked;
    };
    for (const Case& one : {Case{"still", 1, 0, false, "It"}, Case{"shrunk onto its neighbour", 0.8F, 0, false, "It"},
                            Case{"pushed aside", 1, 250, false, "It"}, Case{"shrunk to nothing", 0, 0, false, ""},
                            Case{"covered", 0.8F, 0, true, ""}}) {
        // Each case starts from the same unscaled, unveiled frame, and one frame is run so that
        // the press meets that state.
        frame.SetLocalScale(1);
        frame.SetLocalPosition({0, 0, 0});
        veil.SetActive(false);
        RunFrames();
        clicked.clear();
        Use<Pointer>().Press(nearItsEdge);
        RunFrames(3);
        frame.SetLocalScale(one.frameScale);
        frame.SetLocalPosition({one.frameShift, 0, 0});
        veil.SetActive(one.isVeiled);
        RunFrames(3);
        Use<Pointer>().Release();
        RunFrames();
        EXPECT_EQ(clicked, one.clicked) << one.meanwhile;
    }
}

TEST_F(TouchTest, AHeldTouchOutlivesItsArea) {
    Screen(R"({ "name": "It", "components": { "PointerArea": {} } })");
    Vec2 dragged(0);
    int releases = 0;
    auto& area = The<PointerArea>("It");
    // The area switches itself off as soon as it is touched. The rest of the drag and the one
    // release must still reach it, or whatever follows the finger would be stuck in its held
    // state.
    area.onDown.Listen(&owner, [&] { area.GetObject().SetActive(false); });
    area.onDrag.Listen(&owner, [&](Vec2 delta) { dragged += delta; });
    area.onUp.Listen(&owner, [&] { ++releases; });
    Drag(middle, middle + Vec2(100, 0));
    EXPECT_NEAR(dragged.x, 100, 0.01);
    EXPECT_EQ(releases, 1);
}

TEST_F(TouchTest, AVeilLetsTouchesThroughOnlyAtItsHole) {
    Screen(R"({ "name": "Back", "components": { "Button": {} } },
              { "name": "It", "components": { "Rect": { "size": 200 }, "Button": {} } },
              { "components": { "CutoutMaskImage": { "hole": "It", "blocks": true } } })");
    EXPECT_EQ(ClickAt(middle), "It");
    // The hole has the size of It, 100 to each side of the middle, so 150 off in both directions
    // lies on the veil, which stops the touch before it gets to Back.
    EXPECT_EQ(ClickAt(middle + 150.0F), "");
}

TEST_F(TouchTest, AScrollViewTakesADragFromItsButtonsCoastsAndKeepsToItsEnds) {
    Screen(R"({ "template": "kit/scroll", "with": { "size": 1000, "padding": 0, "spacing": 0, "content": [
                { "name": "First", "components": { "Rect": { "size": [800, 2000] }, "Button": {} } },
                { "name": "Last", "components": { "Rect": { "size": [800, 1000] }, "Button": {} } } ] } })");
    // Scrolling has to go on while game time stands still, as on a paused screen.
    Time::SetScale(0);
    auto& view = The<ScrollView>("Scroll");
    // 1 is the top of the list and 0 its bottom. The content is 3000 high in a view of 1000, so a
    // step of 0.1 is 200 units.
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    Drag(middle, middle + Vec2(0, 300));
    const float atRelease = view.NormalizedPosition().y;
    RunSeconds(3);
    EXPECT_EQ(clicked, "");
    // The list must coast at least 200 units further after the finger has gone.
    EXPECT_LT(view.NormalizedPosition().y, atRelease - 0.1F);

    Use<Pointer>().Move(middle);
    // The wheel asks for more than is left, and the list must come to rest exactly at its top.
    Use<Pointer>().Scroll(30);
    RunSeconds(3);
    EXPECT_EQ(Edges("First")[3], Edges("Scroll")[3]);

    Drag(middle, middle + Vec2(0, 300));
    EXPECT_EQ(ClickAt(middle), "") << "this tap only stops the list";

    view.SetNormalizedPosition({0, 0});
    EXPECT_EQ(ClickAt(middle), "Last");
    // First reaches up here, but the view ends 500 above the middle and hides it.
    EXPECT_EQ(ClickAt(middle + Vec2(0, 600)), "");
    canvas->Find("Last")->SetActive(false);
    RunFrames();
    // With Last gone the content is shorter, and the list has to move so that First ends at the
    // bottom of the view instead of leaving a gap.
    EXPECT_EQ(Edges("First")[1], Edges("Scroll")[1]);
}

TEST_F(TouchTest, AButtonSinksInThePictureOfItsPress) {
    Screen(R"({ "name": "It", "components": { "Rect": { "size": 400 }, "Button": {} } })");
    // Reads the horizontal scale from what is handed to the screen, not from the object, because
    // the sinking has to be seen in the picture. 0 means that the button was not drawn.
    const auto scale = [this] {
        for (const Shown& shown : Use<Interface>().OnScreen()) {
            if (shown.rect == &The("It")) return shown.appearance.transform.x.x;
        }
        return 0.0F;
    };
    Use<Pointer>().Press(middle);
    RunFrames();
    EXPECT_LT(scale(), 1) << "the frame that answers the press shows it";
    RunFrames(3);
    EXPECT_FLOAT_EQ(scale(), 0.94F);
    Use<Pointer>().Release();
    RunFrames();
    EXPECT_EQ(clicked, "It");
    RunSeconds(0.5F);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(TouchTest, AScrolledListKeepsUnderTheFingerFromItsFirstMovement) {
    Screen(R"({ "template": "kit/scroll", "with": { "size": 1000, "padding": 0, "spacing": 0, "content": [
                { "name": "First", "components": { "Rect": { "size": [800, 3000] }, "Button": {} } } ] } })");
    const int top = Edges("First")[3];
    // A slow drag: the list only learns that it is a drag once the finger has wandered some way.
    Use<Pointer>().Press(middle);
    RunFrames();
    for (int step = 1; step <= 12; ++step) {
        Use<Pointer>().Move(middle + Vec2(0, 8.0F * static_cast<float>(step)));
        RunFrames();
        // By the fourth step the finger has gone 32 units and the list must have caught up with
        // all of them. Earlier steps are left unchecked, since it may not yet count as a drag.
        if (step >= 4) EXPECT_EQ(Edges("First")[3] - top, 8 * step) << "step " << step;
    }
    Use<Pointer>().Release();
    RunFrames();
    EXPECT_EQ(clicked, "");

    // Let go just after it became a drag, the list coasts as fast as the finger went, not as if the way it caught up
    // with had been covered in one frame: at 8 units a frame it comes to rest within 480 / s over the friction.
    RunSeconds(5);
    // The pause before this press lets the first coast die out, so that the way measured below
    // comes from this drag alone.
    Use<Pointer>().Press(middle);
    RunFrames();
    for (int step = 1; step <= 5; ++step) {
        Use<Pointer>().Move(middle + Vec2(0, 8.0F * static_cast<float>(step)));
        RunFrames();
    }
    const int atRelease = Edges("First")[3];
    Use<Pointer>().Release();
    RunSeconds(5);
    EXPECT_LT(Edges("First")[3] - atRelease, 185);
}

TEST_F(TouchTest, SliderAndFieldFollowThePlayer) {
    Screen(R"({ "template": "kit/slider", "with": { "at": ["top", 0, 0], "min": 1, "max": 3, "value": 1 } },
              { "template": "kit/text_field", "with": { "maxLength": 5 } })");
    // The finger ends far below the slider and only its x matters: 720 is the middle of the track,
    // hence 1 + (3 - 1) / 2 = 2.
    Drag(The("Handle").WorldCenter(), {720, 2000});
    EXPECT_FLOAT_EQ(The<Slider>("Slider").Value(), 2);
    EXPECT_NEAR(The("Handle").WorldCenter().x, 720, 0.1);

    Tap(middle);
    // The backspace takes away the é. Of the seven characters left the field keeps five, counted
    // as characters and not as bytes, and the tag stays visible as typed.
    Use<Pointer>().Type("é\b<b>ßxyz");
    RunFrames();
    EXPECT_EQ(The<Text>("TextField/Label").PlainText(), "<b>ßx");
    // What no face draws is refused: it would stand as an empty box on the badge and in the league.
    Use<Pointer>().Type("\b\b\b\b\bZoë 日本\U0001F642Ω");
    // The refused characters take no room either: Z, o, ë, the space and Ω make up the five.
    RunFrames();
    EXPECT_EQ(The<Text>("TextField/Label").PlainText(), "Zoë Ω");

    // A tap elsewhere takes the keyboard away from the field.
    Tap(The("Handle").WorldCenter());
    EXPECT_FALSE(Use<Pointer>().wantsKeyboard);
}

TEST_F(TouchTest, TheIntermissionIsModalAndRewardsOnlyWhenWatchedToTheEnd) {
    Screen(R"({ "name": "Page", "components": { "Rect": { "order": 400 }, "Button": {} } })");
    Use<ServiceScreens>();
    std::vector<bool> answers;
    const auto open = [&] {
        Use<ServicePrompts>().Open(Prompt::RewardedVideo, {&owner, [&](bool isYes) { answers.push_back(isYes); }});
        RunFrames();
    };
    open();
    EXPECT_EQ(ClickAt(middle), "");
    // The skip button is looked for among all buttons, as it does not belong to the canvas of the
    // test.
    const auto buttons = FindComponents<Button>();
    const auto skip =
        std::ranges::find(buttons, "SkipButton", [](Button* button) { return button->GetObject().Name(); });
    ASSERT_NE(skip, buttons.end());
    Tap((*skip)->GetObject().Position());
    open();
    // Nobody touches the second showing, so it runs to its end and answers yes. Afterwards the
    // page gets its clicks back.
    RunSeconds(6);
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(ClickAt(middle), "Page");
}

}  // namespace
}  // namespace platform
