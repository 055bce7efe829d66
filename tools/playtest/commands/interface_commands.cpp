/*
 * Drives the interface as a finger would and checks what it shows. The pointer commands change the
 * pointer and then step the driver, so a frame runs with the new state before the next command.
 * The text checks rebuild the layout and walk the on-screen list, where transform, tint and clip
 * decide what counts. The waits hand the driver a condition that looks its elements up anew at
 * each call, so an element may appear later. The preview keeps its stage in a module, so that a
 * later one can replace it.
 */
#include "platform/assets/templates.h"
#include "platform/ui/ui.h"
#include "tools/playtest/command.h"
#include "tools/playtest/touch.h"

namespace playtest {
namespace {

Vec2 ReadPoint(Arguments& arguments) {
    const float x = arguments.Number();
    return {x, arguments.Number()};
}

/// With `isWhole`, also those that a scroll view or the edge of the screen cuts off.
std::vector<const Text*> VisibleTexts(bool isWhole) {
    // Changes made since the last layout would otherwise leave old positions in the list below.
    Use<Interface>().RebuildLayout();
    std::vector<const Text*> texts;
    for (const auto& [rect, appearance] : Use<Interface>().OnScreen()) {
        const Text* text = rect->Get<Text>();
        // The two opacities multiply, so a text of alpha 1 in a group faded to 0 counts as hidden.
        if (!text || !text->IsEnabled() || text->color.a * appearance.tint.a <= 0 || text->GetText().empty()) continue;
        // The ink bounds are local to the text and must go through its transform before they can
        // be compared with the clip.
        if (isWhole || appearance.transform.Around(text->InkBounds()).Overlaps(appearance.clip)) texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Overflows() {
    std::vector<std::string> found;
    // Asks for cut-off texts too, so that a line further down a scrolled list is tested without
    // scrolling to it.
    for (const Text* text : VisibleTexts(true)) {
        if (text->Overflows()) found.push_back(ElementPath(text->GetObject()) + ": " + text->PlainText());
    }
    return found;
}

struct Preview final : Module {
    Ref<Object> stage;
};

}  // namespace

PLAYTEST_COMMAND("tap", "Component.field|PATH") {
    const std::string name = arguments.Rest();
    const std::string obstacle = TryTap(driver, FindElements(name));
    if (!obstacle.empty()) Fail("{} {}", name, obstacle);
}

PLAYTEST_COMMAND("until tappable", "Component.field|PATH [SECONDS]") {
    const std::string name = arguments.Word();
    const auto isTappable = [&] {
        // One snapshot serves both the reach and the hit test, so the two judge the same screen.
        const std::vector<Shown> onScreen = Use<Interface>().OnScreen();
        return std::ranges::any_of(FindElements(name), [&](const Object* object) {
            const Reach reach = ReachFor(*object, onScreen);
            return reach.obstacle.empty() && Interface::HitAt(reach.point, onScreen).touchable;
        });
    };
    driver.RunUntil(isTappable, arguments.Number(Driver::DefaultTimeout), name + " to be tappable");
}

static void RunUntilActive(Driver& driver, Arguments& arguments, bool isActive) {
    const std::string name = arguments.Word();
    const auto holds = [&] {
        const std::vector<Object*> found = FindElements(name);
        // A name that matches nothing satisfies neither wait. With two matches of which one is
        // active, "active" holds and "inactive" does not, since that needs all of them inactive.
        return !found.empty() && std::ranges::any_of(found, &Object::IsActive) == isActive;
    };
    driver.RunUntil(holds, arguments.Number(Driver::DefaultTimeout),
                    name + (isActive ? " to be active" : " to be inactive"));
}

PLAYTEST_COMMAND("until active", "PATH [SECONDS]") {
    RunUntilActive(driver, arguments, true);
}

PLAYTEST_COMMAND("until inactive", "PATH [SECONDS]") {
    RunUntilActive(driver, arguments, false);
}

PLAYTEST_COMMAND("press", "X Y") {
    // The pointer stays down after this command, so moves that follow make a drag until `release`.
    Use<Pointer>().Press(ReadPoint(arguments));
    driver.Step();
}

PLAYTEST_COMMAND("move", "X Y") {
    Use<Pointer>().Move(ReadPoint(arguments));
    driver.Step();
}

PLAYTEST_COMMAND("release", "") {
    Use<Pointer>().Release();
    driver.Step();
}

PLAYTEST_COMMAND("wheel", "NOTCHES") {
    Use<Pointer>().Scroll(arguments.Number());
    driver.Step();
}

PLAYTEST_COMMAND("type", "TEXT") {
    std::string text = arguments.Rest();
    for (const auto& [escape, key] : {std::pair("\\b", Pointer::Backspace), std::pair("\\n", Pointer::Enter)}) {
        // Each two-character escape shrinks to one key: the five characters `ab\bc` become `ab`,
        // Backspace, `c`.
        for (std::size_t at = 0; (at = text.find(escape, at)) != std::string::npos;) text.replace(at, 2, 1, key);
    }
    Use<Pointer>().Type(text);
    driver.Step();
}

PLAYTEST_COMMAND("scroll-to", "Component.field|PATH") {
    const std::string name = arguments.Rest();
    for (Object* object : FindElements(name)) {
        ScrollView* view = object->IsActive() ? object->GetInParent<ScrollView>() : nullptr;
        if (!view) continue;
        const Rect& content = *view->content;
        const Vec2 room = content.Parent()->Size();
        const Vec2 middle = Vec2(content.GetObject().InverseTransformPoint(Rect::Of(*object).WorldCenter())) -
                            content.LocalBounds().min;
        // Puts the element's middle in the middle of the view, as a share of the distance the
        // content can scroll. With content 1000 long, a view of 400 and a middle at 500, that is
        // (500 - 200) / 600 = 0.5. The lower limit of 1 avoids a division by zero when the content
        // is no larger than the view.
        view->SetNormalizedPosition((middle - room / 2.0F) / glm::max(content.Size() - room, 1.0F));
        // The first active match inside a scroll view ends the command; the failure below is
        // reached when there is none.
        return driver.Step();
    }
    Fail("{} is in no scroll view", name);
}

PLAYTEST_COMMAND("buttons", "") {
    std::vector<std::string> paths;
    for (const Object* object : TappableElements()) {
        if (!object->Get<ScrollView>()) paths.push_back(ElementPath(*object));
    }
    ReportList(paths);
}

PLAYTEST_COMMAND("texts", "") {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts(false)) texts.push_back(text->PlainText());
    ReportList(texts);
}

PLAYTEST_COMMAND("expect-text", "TEXT") {
    const std::string wanted = arguments.Rest();
    for (const Text* text : VisibleTexts(false)) {
        if (text->PlainText().find(wanted) != std::string::npos) return;
    }
    Fail("no visible text contains \"{}\"", wanted);
}

PLAYTEST_COMMAND("overflows", "") {
    ReportList(Overflows());
}

PLAYTEST_COMMAND("expect-fits", "") {
    if (const auto found = Overflows(); !found.empty()) Fail("these texts do not fit: {}", fmt::join(found, "; "));
}

// A text may fit its own box and still run into the picture beside it, as a long translation does.
PLAYTEST_COMMAND("expect-apart", "TEXT ELEMENT") {
    const std::string textName = arguments.Word(), otherName = arguments.Word();
    const std::vector<Object*> texts = FindElements(textName), others = FindElements(otherName);
    const auto isWithinOther = [&](const Object& object) {
        return std::ranges::any_of(others, [&](const Object* other) { return object.IsBelow(other); });
    };
    Use<Interface>().RebuildLayout();
    std::vector<Bounds> inks, pictures;
    for (const auto& [rect, appearance] : Use<Interface>().OnScreen()) {
        const Object& object = rect->GetObject();
        // Words are measured by their ink and pictures by their whole rectangle, so empty space in
        // a text's box does not count as a collision.
        if (const Text* text = rect->Get<Text>(); text && std::ranges::find(texts, &object) != texts.end()) {
            if (!text->GetText().empty() && text->color.a * appearance.tint.a > 0) {
                inks.push_back(appearance.transform.Around(text->InkBounds()));
            }
        } else if (rect->Get<Image>() && appearance.tint.a > 0 && isWithinOther(object)) {
            pictures.push_back(appearance.transform.Around(rect->LocalBounds()));
        }
    }
    // Without these two checks a hidden or empty element would pass, as there would be no pair to
    // compare.
    if (inks.empty()) Fail("{} shows no words", textName);
    if (pictures.empty()) Fail("{} shows no picture", otherName);
    for (const Bounds& ink : inks) {
        for (const Bounds& picture : pictures) {
            if (ink.Overlaps(picture)) Fail("{} runs into {}", textName, otherName);
        }
    }
}

PLAYTEST_PREPARATION("preview", "TEMPLATE") {
    static constexpr int OverThePages = 450;
    driver.SkipBoot();
    Ref<Object>& stage = Use<Preview>().stage;
    // A stage left by an earlier preview goes first, or the two pages would lie over each other.
    if (stage) stage->Destroy();
    stage = Object::Create("Preview");
    stage->Add<Canvas>([](Canvas& canvas) { canvas.order = OverThePages; });
    Instantiate("kit/backdrop", stage);
    const Object* page = Instantiate(arguments.Word(), stage);
    driver.Step();
    // Set after a first frame, so that a page which starts transparent, or makes itself so in that
    // frame, is still shown and takes touches.
    if (CanvasGroup* group = page->Get<CanvasGroup>()) {
        group->alpha = 1;
        group->blocksTouches = true;
    }
    driver.Step();
}

}  // namespace playtest
