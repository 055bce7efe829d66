#include "tools/playtest/pop_ups.h"

#include "economy/chest_room/chest_room_item_view.h"
#include "platform/input/pointer.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/panel_view.h"
#include "tools/playtest/command.h"
#include "tools/playtest/touch.h"

namespace playtest {
namespace {

constexpr float LookInterval = 0.25F;
/// One pop-up may follow another after a short gap.
constexpr float SettleSeconds = 1;
constexpr float Patience = 180;
constexpr float LongestSkipDelay = 8;
constexpr float PourSeconds = 2;

/// After a won mission the base page lets the player go only once he has poured all that he has.
bool SpendBuildingResource(Driver& driver, const std::vector<Object*>& tappable) {
    const std::vector<Object*> buttons = FindElements("BaseBuildingFillButton.touchArea");
    if (buttons.empty() || std::ranges::count(tappable, buttons.front()) == 0) return false;
    platform::Use<platform::Pointer>().Press(Vec2(buttons.front()->Position()));
    driver.RunFor(PourSeconds);
    platform::Use<platform::Pointer>().Release();
    return true;
}

/// The chest room has no way out until the keys are spent.
bool SpendKey(Driver& driver, const std::vector<Object*>& tappable) {
    const auto closed = std::ranges::find_if(tappable, [](const Object* element) {
        const auto* chest = element->GetInParent<game::chest_room::ChestRoomItemView>();
        return chest && !chest->IsOpen;
    });
    return closed != tappable.end() && TryTap(driver, {*closed}).empty();
}

/// A lesson in the menu opens another tab; going back to the missions ends it.
bool LeaveLesson(Driver& driver) {
    using game::ui::PanelManager;
    const auto isOpen = [](const game::ui::PanelView* view) { return view && view->Visible(); };
    if (!isOpen(PanelManager::Find("PointerView")) || isOpen(PanelManager::Find("MissionPage"))) return false;
    return TryTap(driver, FindElements("MissionTab")).empty();
}

/// Taps the frontmost element that has one of the words in its name; an earlier word comes first.
bool TapNamed(Driver& driver, const std::vector<Object*>& elements, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) {
        const auto isNamed = [word](const Object* element) { return element->Name().find(word) != std::string::npos; };
        const auto found = std::find_if(elements.rbegin(), elements.rend(), isNamed);
        if (found != elements.rend() && TryTap(driver, {*found}).empty()) return true;
    }
    return false;
}

/// Leaves a page that is no pop-up, or that has no way to decline it.
bool BackOut(Driver& driver) {
    if (TapNamed(driver, TappableElements(), {"Back", "Cancel", "Retry", "Exit", "NextBase", "Decline"})) return true;
    return !game::ui::PanelManager::Find("MissionPage") && TryTap(driver, FindElements("MissionTab")).empty();
}

void Advance(Driver& driver, std::string_view element, bool backsOut, const std::function<bool()>& isThere) {
    float inReach = 0, alone = 0;
    for (float waited = 0; inReach < SettleSeconds && !(isThere && isThere()); waited += LookInterval) {
        const std::vector<Object*> tappable = TappableElements(), wanted = FindElements(element);
        if (std::find_first_of(wanted.begin(), wanted.end(), tappable.begin(), tappable.end()) != wanted.end()) {
            inReach += LookInterval;
        } else if (waited > Patience) {
            std::vector<std::string> paths;
            paths.reserve(tappable.size());
            for (const Object* object : tappable) paths.push_back(ElementPath(*object));
            Fail("found no way to {}; these can be tapped: {}", element, fmt::join(paths, ", "));
        } else {
            inReach = 0;
            const bool hasTapped = ClosePopUp(driver) || (backsOut && BackOut(driver));
            // A way to decline may show up later than the video or the offer beside it.
            const bool isOnlyWay = tappable.size() == 1 && (!backsOut || (alone += LookInterval) > LongestSkipDelay);
            if (hasTapped || tappable.size() != 1) alone = 0;
            if (!hasTapped && isOnlyWay) TryTap(driver, tappable);
        }
        driver.RunFor(LookInterval);
    }
}

}  // namespace

bool ClosePopUp(Driver& driver) {
    const std::vector<Object*> elements = TappableElements();
    return TapNamed(driver, elements, {"Skip", "NoThanks", "Later", "Close", "Continue", "Collect", "Resume"}) ||
           SpendBuildingResource(driver, elements) || SpendKey(driver, elements) || LeaveLesson(driver);
}

void AdvanceTo(Driver& driver, std::string_view element) {
    Advance(driver, element, false, {});
}

void ReturnToMissions(Driver& driver, const std::function<bool()>& isThere) {
    Advance(driver, "MissionPage.playButton", true, isThere);
}

// For a page that has nothing to tap.
PLAYTEST_COMMAND("advance-to-page", "NAME") {
    const std::string name(arguments.Word());
    for (float waited = 0; !game::ui::PanelManager::Find(name); waited += LookInterval) {
        if (waited > Patience) Fail("found no way to {}", name);
        ClosePopUp(driver);
        driver.RunFor(LookInterval);
    }
}

PLAYTEST_COMMAND("advance-to", "Component.field|PATH") {
    AdvanceTo(driver, arguments.Word());
}

// Taps where the pointer of a menu lesson points, once it has come to rest.
PLAYTEST_COMMAND("tap-pointer", "") {
    driver.RunFor(SettleSeconds);
    const auto* pointer = game::ui::PanelManager::Find("PointerView");
    if (!pointer || !pointer->Visible()) Fail("no pointer is shown");
    platform::Use<platform::Pointer>().Press(Vec2(pointer->GetObject().Position()));
    driver.Step();
    platform::Use<platform::Pointer>().Release();
    driver.RunFor(LookInterval);
}

}  // namespace playtest
