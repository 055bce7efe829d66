/*
 * These commands let a script list, open and wait for the interface's panels. The waits look
 * panels up by key or page class and run the game until a condition on the matches holds, or the
 * time is up. The condition is a plain function over the list of matches, so it also decides what
 * an empty list means. Opening goes through the panel manager instead, by its name for the panel.
 */
#include "platform/scene/scenes.h"
#include "shell/ui/page.h"
#include "tools/playtest/command.h"

namespace playtest {

namespace {

using game::ui::Page;
using game::ui::PanelView;

/// Shown itself, and not inside a page that is hidden.
bool IsShown(const PanelView& view) {
    // The search starts at the parent and recurses panel by panel, so one hidden panel anywhere
    // above makes the answer false.
    const Object* parent = view.GetObject().Parent();
    const PanelView* outer = parent ? parent->GetInParent<PanelView>() : nullptr;
    return view.Visible() && (!outer || IsShown(*outer));
}

/// Those that go by that key, or whose page is of that class.
std::vector<PanelView*> PanelsNamed(std::string_view name) {
    std::vector<PanelView*> panels = FindComponents<PanelView>();
    std::erase_if(panels, [name](const PanelView* view) {
        const Page* page = view->Get<Page>();
        return view->Key() != name && !(page && ComponentTypeName(*page) == name);
    });
    return panels;
}

void RunUntilPanels(Driver& driver, Arguments& arguments, std::string_view state,
                    bool (*holds)(const std::vector<PanelView*>&)) {
    const std::string name = arguments.Word();
    // The panels are looked up afresh at each check, so the wait holds no pointers between frames
    // and notices panels that come or go meanwhile.
    driver.RunUntil([&] { return holds(PanelsNamed(name)); }, arguments.Number(Driver::DefaultTimeout),
                    fmt::format("{} to be {}", name, state));
}

}  // namespace

PLAYTEST_COMMAND("pages", "") {
    std::vector<std::string> keys;
    for (const PanelView* view : FindComponents<PanelView>()) {
        if (IsShown(*view)) keys.push_back(view->Key());
    }
    ReportList(keys);
}

PLAYTEST_COMMAND("open", "NAME") {
    const std::string name = arguments.Word();
    PanelView* view = game::ui::PanelManager::Get(name);
    if (!view) Fail("there is no page {}", name);
    view->Show();
    // A view that goes away while it fades ends the wait too, as the reference is tested before it
    // is used.
    driver.RunUntil([view = Ref(view)] { return !view || !view->IsFading(); }, Driver::DefaultTimeout, name);
}

// Both wait for the end of the fade, so that a tap can follow at once.
PLAYTEST_COMMAND("until page", "NAME [SECONDS]") {
    RunUntilPanels(driver, arguments, "shown", [](const std::vector<PanelView*>& panels) {
        return std::ranges::any_of(panels, [](const PanelView* view) { return IsShown(*view) && !view->IsFading(); });
    });
}

PLAYTEST_COMMAND("until hidden", "NAME [SECONDS]") {
    // With no match this holds at once, whereas "until page" goes on waiting for a panel of that
    // name to appear.
    RunUntilPanels(driver, arguments, "hidden", [](const std::vector<PanelView*>& panels) {
        return std::ranges::none_of(panels, [](const PanelView* view) { return IsShown(*view) || view->IsFading(); });
    });
}

}  // namespace playtest
