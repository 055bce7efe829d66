/*
 * Builds the roster's list widgets from JSON templates under one canvas, drives them through their
 * own calls or a button click, and reads back labels, fill, scroll position and colour. The
 * fixture shares only the canvas, so each test makes the widgets it needs. Where a value moves
 * over time or depends on layout, the test first runs frames or seconds and then reads it.
 */
#include "platform/ui/ui.h"
#include "roster/widgets/scroll_ui_item.h"
#include "roster/widgets/scroll_view_focus_functions.h"
#include "roster/widgets/tab_button_group.h"
#include "roster/widgets/upgrade_bar.h"
#include "tests/support/services_test.h"

namespace game::widgets {
namespace {

class ListWidgetsTest : public ServicesTest {
protected:
    Object* canvas = Build(R"({ "components": { "Canvas": {} } })");
};

TEST_F(ListWidgetsTest, ACellShowsItsCardsUntilTheLastLevel) {
    auto* cell = Instantiate<ScrollUIItem>("widgets/list_cell", canvas);
    const Object& bar = *cell->GetObject().Find("CardBar");
    const auto label = [&bar] { return bar.Find("Label")->Get<Text>()->GetText(); };

    cell->Init({.key = "gun", .isOwned = true, .currentCardCount = 7, .targetCardCount = 10}, {});
    // The fill is read after half a second and must then be 7 / 10 = 0.7.
    RunSeconds(0.5F);
    EXPECT_EQ(label(), "7/10 cards");
    EXPECT_FLOAT_EQ(bar.Find("Fill")->Get<Image>()->fillAmount, 0.7F);

    cell->UpdateCardProgression(10, 10, false);
    EXPECT_EQ(label(), "Upgrade");
    EXPECT_TRUE(bar.Find("UpgradeIcon")->IsActive());

    // The last-level flag outranks the counts: 0 of 10 cards would otherwise read as a plain
    // count. It must also take down the icon and shine of the upgrade offered before.
    cell->UpdateCardProgression(0, 10, true);
    EXPECT_EQ(label(), "Max level");
    EXPECT_FALSE(bar.Find("UpgradeIcon")->IsActive());
    EXPECT_FALSE(bar.Find("Fill")->Get<Shine>()->IsPlaying());
}

TEST_F(ListWidgetsTest, ALockedCellCannotBeSelectedUnlessItIsOnOffer) {
    auto* cell = Instantiate<ScrollUIItem>("widgets/list_cell", canvas);
    // The same cell is initialised twice, so the second Init must lift the refusal left by the
    // first. Only isOffer differs between the passes.
    for (const bool isOffer : {false, true}) {
        bool isSelected = false;
        cell->Init({.key = "gun", .isOffer = isOffer, .unlockLevelCount = 3},
                   {cell, [&isSelected] { isSelected = true; }});
        cell->Get<Button>()->OnClick();
        EXPECT_EQ(isSelected, isOffer);
    }
}

TEST_F(ListWidgetsTest, ATabStripReportsOnlyChanges) {
    Object* strip = Build(R"({ "template": "widgets/tab_strip",
                               "children": [ { "template": "widgets/tab" }, { "template": "widgets/tab" } ] })",
                          canvas);
    std::vector<int> reported;
    strip->Get<TabButtonGroup>()->onSwitched.Listen(strip, [&reported](int index) { reported.push_back(index); });
    // Tab 0 is already the chosen one, so its first tap is silent. Then 1 is reported, the
    // repeated 1 is dropped, and going back to 0 is reported.
    for (const int tab : {0, 1, 1, 0}) strip->Child(tab)->Get<Button>()->OnClick();
    EXPECT_THAT(reported, testing::ElementsAre(1, 0));
}

TEST_F(ListWidgetsTest, FocusCentresAnItemAsFarAsTheEndsAllow) {
    auto* scroll = Build(R"({ "template": "kit/scroll", "with": { "size": 500, "spacing": 0, "padding": 0 } })", canvas)
                       ->Get<ScrollView>();
    Object& content = scroll->content->GetObject();
    for (int row = 0; row < 10; ++row) Build(R"({ "components": { "Rect": { "size": 200 } } })", &content);
    // The rows need a frame of layout before they can be measured. Ten rows of 200 in a window of
    // 500 leave 1500 to scroll.
    RunFrames();

    // Row 9 has its centre at 1900, so centring it would need an offset of 1650. That is held at
    // 1500, the bottom end, where the normalized position is 0.
    ScrollViewFocusFunctions::FocusOnItem(*scroll, *content.Child(9));
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4);

    // Row 3 has its centre at 700 and needs an offset of 450, which lies within the range, so here
    // the centres must really meet.
    scroll->StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(*scroll, *content.Child(3), 2));
    RunSeconds(0.6F);
    EXPECT_NEAR(content.Child(3)->Position().y, scroll->GetObject().Position().y, 0.1);
}

TEST_F(ListWidgetsTest, TheNextLevelsPipBlinksAfterAnotherItemWasShown) {
    auto* bar = Instantiate<UpgradeBar>("roster/upgrade_bar", canvas);
    bar->Init(10);
    const Graphic& pip = *bar->GetObject().Child(2)->Find("Background")->Get<Image>();
    // Taken before any blinking, this is the full alpha that later peaks are measured against.
    const float shown = pip.color.a;

    // An item of the next level is selected when the pip has nearly faded, and then the first one again.
    bar->UpdateView(1);
    RunSeconds(0.7F);
    bar->UpdateView(2);
    bar->UpdateView(1);
    float brightest = 0;
    // The peak over many frames is what counts: a blink restarted from the faded alpha would swing
    // below the shown value and never reach it again.
    for (int frame = 0; frame < 100; ++frame, RunFrames()) brightest = std::max(brightest, pip.color.a);
    EXPECT_NEAR(brightest, shown, 0.01F);
}

}  // namespace
}  // namespace game::widgets
