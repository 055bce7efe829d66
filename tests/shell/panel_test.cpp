/*
 * Follows panels through PanelManager as they are created, shown, hidden and destroyed, and probes
 * the middle of the screen to learn what a touch would meet. A small page with a button, provided
 * as a template, stands for a real one. Results depend on frames, since hiding takes time.
 */
#include "platform/ui/interface.h"
#include "platform/ui/ui.h"
#include "shell/ui/page.h"
#include "tests/support/services_test.h"

namespace game::ui {

namespace {

class PanelTest : public ServicesTest {
protected:
    PanelTest() {
        Build(R"({"name": "Canvas", "tag": "MainCanvas", "components": {"Canvas": {}}})");
        Use<Content>().Provide(
            "templates/Probe",
            R"({"template": "shell/page", "name": "Probe", "children": [{"template": "kit/button"}]})");
    }

    Interface::Hit HitInTheMiddle() {
        // The hit test has to see the state after a frame, not the one in the middle of a change.
        RunFrames();
        return Use<Interface>().HitAt(ScreenSize / 2.0F);
    }
};

TEST_F(PanelTest, AHidingPageSwallowsTouchesAndIsThenReplaced) {
    // A Ref turns false once its object is gone, which the test relies on after the hide.
    const Ref<PanelView> first = PanelManager::Get("Probe");
    EXPECT_FALSE(HitInTheMiddle().object);
    first->Show();
    EXPECT_TRUE(HitInTheMiddle().touchable);

    // The hide must finish even while the game is paused, so it cannot run on scaled time.
    Time::SetScale(0);
    first->Hide();
    // While it fades, the page is still hit but not touchable, so a tap ends there instead of
    // reaching what lies beneath.
    EXPECT_TRUE(HitInTheMiddle().object);
    EXPECT_FALSE(HitInTheMiddle().touchable);
    RunSeconds(0.3F);
    EXPECT_FALSE(first);
    EXPECT_FALSE(PanelManager::Find("Probe"));
    EXPECT_TRUE(PanelManager::Get("Probe"));
    EXPECT_FALSE(PanelManager::Get("NoSuchPage"));
}

TEST_F(PanelTest, ShowingAgainCallsOffTheHide) {
    const Ref<PanelView> view = PanelManager::Get("Probe");
    int hides = 0;
    view->onHide.Listen(view.Get(), [&] { ++hides; });
    view->Show();
    RunSeconds(0.3F);
    view->Hide();
    RunFrames(3);
    view->Show();
    // Longer than a hide takes, so one that had not been called off would have destroyed the page
    // by now.
    RunSeconds(0.5F);
    ASSERT_TRUE(view);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(HitInTheMiddle().touchable);
}

TEST_F(PanelTest, APageThatGoesRemovesOnlyItsOwnEntry) {
    PanelView* old = PanelManager::Get("Probe");
    old->DestroyPage();
    const Ref<PanelView> fresh = PanelManager::Get("Probe");
    EXPECT_NE(fresh, old);
    // The old page takes leave only after the new one is registered under the same name; it must
    // not remove that entry with its own.
    RunFrames();
    EXPECT_EQ(PanelManager::Find("Probe"), fresh);
}

// The retry box always comes with the toast that says the connection failed; its ribbon must stay readable.
TEST_F(PanelTest, TheToastLeavesTheRetryBoxsRibbonClear) {
    Object& canvas = *Build(R"({"components": {"Canvas": {}}})");
    const Object& box = *Instantiate("MessagePanel", &canvas);
    const Object& toast = *Instantiate("shell/toast", &canvas);
    RunFrames();
    const float ribbonTop = box.Find("Popup/Frame/Ribbon")->Get<Rect>()->WorldCorners()[1].y;
    // World y grows upwards: the ribbon's upper edge has to lie below the toast's lower edge.
    EXPECT_LT(ribbonTop, toast.Get<Rect>()->WorldCorners()[0].y);
}

}  // namespace

}  // namespace game::ui
