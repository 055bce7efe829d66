/*
 * Taps the tabs of a navigation bar and logs which pages are told to show or hide, then does the
 * same with a locked tab and reads the toasts it raises. The constructor builds two tabs whose
 * listeners write to one log, so the order of events across tabs can be checked.
 */
#include "platform/ui/ui.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/navigation/locked_navbar_item.h"
#include "shell/ui/navigation/nav_bar_item.h"
#include "tests/support/services_test.h"

namespace game::ui {

namespace {

using testing::ElementsAre;

class NavBarTest : public ServicesTest {
protected:
    NavBarTest() {
        for (int i = 0; i < 2; ++i) {
            auto* tab = Build(R"({"template": "shell/tabs/tab", "components": {"LockedNavbarItem": {}}})", bar)
                            ->Get<NavBarItem>();
            // The index is captured by value and equals the tab's place under the bar, by which
            // Tap finds it.
            tab->onShowCallback.Listen(tab, [this, i] { log.push_back(fmt::format("show {}", i)); });
            tab->onHideCallback.Listen(tab, [this, i] { log.push_back(fmt::format("hide {}", i)); });
        }
    }

    void Tap(int tab) { bar->Child(tab)->Get<Button>()->onClick.Raise(); }

    Object* bar = Build(R"({"components": {"Canvas": {}}})");
    std::vector<std::string> log;
};

TEST_F(NavBarTest, PagesOpenAndCloseOnlyWhenTheTabChanges) {
    Tap(0);
    Tap(0);
    Tap(1);
    // An index that belongs to no tab closes the open page and opens none. Before that, the second
    // tap on 0 was silent, and 0 was hidden before 1 was shown.
    Shared<IntVariable>("currentNavbarIndex").Set(-1);
    EXPECT_THAT(log, ElementsAre("show 0", "hide 0", "show 1", "hide 1"));
}

TEST_F(NavBarTest, ALockedTabStaysShutAndSaysWhy) {
    const Object* toasts =
        Build(R"({"components": {"Canvas": {}, "LineInfoManager": {"itemTemplate": "shell/toast", "parent": "."}}})");
    auto* lock = bar->Child(1)->Get<LockedNavbarItem>();
    // Two and one cover the plural and the singular wording.
    for (const int missions : {2, 1}) {
        lock->Show(true, missions);
        Tap(1);
        // The message comes from this call. The tap before it must neither open the page nor add a
        // toast, as two passes give just two lines.
        lock->OnClick();
    }
    EXPECT_TRUE(log.empty());
    std::vector<std::string> lines;
    for (const Text* text : toasts->GetAllInChildren<Text>()) lines.push_back(text->GetText());
    EXPECT_THAT(lines, ElementsAre("2 missions to unlock", "1 mission to unlock"));
    RunSeconds(1.5F);
    EXPECT_EQ(toasts->ChildCount(), 0);
}

}  // namespace

}  // namespace game::ui
