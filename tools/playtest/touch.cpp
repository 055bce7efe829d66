/*
 * Turns names into scene objects, works out whether a pointer would reach them, and drags or taps
 * to do so. FindElements resolves a name, ReachFor tests an object's middle against what is on the
 * screen, and ScrollIntoReach and TryTap build on that test. An empty obstacle means that the
 * object can be tapped. Tapping and dragging advance the game, so objects and screen contents are
 * looked up again after each drag.
 */
#include "tools/playtest/touch.h"

#include <regex>

#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui.h"

namespace playtest {
namespace {

// Counts only active siblings of the same name, from zero: two called Row become Row[0] and
// Row[1], while a single one stays Row.
std::string PathStep(const Object& object) {
    if (!object.Parent()) return object.Name();
    std::vector<Object*> equals = object.Parent()->Children();
    std::erase_if(equals,
                  [&](const Object* other) { return other->Name() != object.Name() || !other->IsActiveSelf(); });
    if (equals.size() < 2) return object.Name();
    return fmt::format("{}[{}]", object.Name(), std::ranges::find(equals, &object) - equals.begin());
}

/// As in a template's references, the steps before the last may leave objects out.
bool Matches(const Object* object, std::string_view path) {
    // Walks up from the object while using up the path from its end. "Page/Button" fits a Button
    // in a Panel in a Page, as the Panel is passed over. The last step must name the object
    // itself, and the first need not be a root.
    for (bool isLast = true; object; object = object->Parent(), isLast = false) {
        const std::size_t slash = path.rfind('/');
        const std::string_view step = path.substr(slash + 1);
        const bool isNamed =
            step == object->Name() || (step.ends_with(']') && step.starts_with(object->Name()) &&
                                       (step == PathStep(*object) || step == PathStep(*object) + "[0]"));
        if (!isNamed && isLast) return false;
        if (!isNamed) continue;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
    }
    return false;
}

// The parent itself is not tested, so a scene root can serve as a step in a path but is not found
// by one.
void CollectMatches(const Object& parent, std::string_view path, std::vector<Object*>& found) {
    for (Object* child : parent.Children()) {
        if (Matches(child, path)) found.push_back(child);
        CollectMatches(*child, path, found);
    }
}

}  // namespace

std::vector<Object*> FindElements(std::string_view name) {
    std::vector<Object*> found;
    // Compiled once: element names are looked up many times a frame.
    static const std::regex pattern(R"((\w+)(?:\[(\d{1,6})\])?\.(\w+))");
    const std::string text(name);
    std::smatch field;
    // "Shop.buyButton" asks a component of type Shop for what its field refers to; a name of
    // another form, such as "Shop/BuyButton", is taken as a path.
    if (!std::regex_match(text, field, pattern)) {
        for (const Object* root : SceneRoots()) CollectMatches(*root, name, found);
        return found;
    }
    int index = 0;
    for (Component* component : FindComponents<Component>(!field[2].matched)) {
        if (ComponentTypeName(*component) != field.str(1)) continue;
        // The index counts components of the named type only: "Card[1].button" means the second
        // Card.
        if (field[2].matched && index++ != std::stoi(field.str(2))) continue;
        if (Object* object = FindReferencedObject(*component, field.str(3))) found.push_back(object);
    }
    return found;
}

std::string ElementPath(const Object& object) {
    return object.Parent() ? ElementPath(*object.Parent()) + "/" + PathStep(object) : object.Name();
}

// The tests run in order and the first that fails names the obstacle. An object that is not hidden
// gets its point even when something is in the way.
Reach ReachFor(const Object& object, const std::vector<Shown>& onScreen) {
    const auto objectOf = [](const Shown& shown) { return &shown.rect->GetObject(); };
    const auto shown = std::ranges::find(onScreen, &object, objectOf);
    if (shown == onScreen.end()) return {{}, "is hidden"};
    const Vec2 point = shown->appearance.touchTransform.Apply(shown->rect->LocalBounds().Center());
    if (!shown->appearance.clip.Contains(point)) return {point, "is off the screen"};
    if (!shown->appearance.blocksTouches) return {point, "is in a group that takes no touches"};
    const Object* hit = Interface::HitAt(point, onScreen).object;
    // A hit on a button's label, or on something that the object belongs to, counts as reaching
    // it.
    if (hit == &object || (hit && (hit->IsBelow(&object) || object.IsBelow(hit)))) return {point, ""};
    // A later place in the list means lying on top, so the list must keep the order of OnScreen.
    if (hit && std::ranges::find(onScreen, hit, objectOf) > shown) return {point, "is covered by " + ElementPath(*hit)};
    // One that answers touches, such as a button on a pop-up still growing from nothing, may not catch one at its
    // middle yet: the tap would go through to what lies behind. A mere mark lets it through on purpose.
    if (object.GetInParent<Touchable>()) return {point, "takes no touch at its middle yet"};
    return {point, ""};
}

std::vector<Object*> TappableElements() {
    const std::vector<Shown> onScreen = Use<Interface>().OnScreen();
    std::vector<Object*> tappable;
    for (const auto& [rect, appearance] : onScreen) {
        const Touchable* touchable = rect->Get<Touchable>();
        const Vec2 middle = appearance.touchTransform.Apply(rect->LocalBounds().Center());
        // A control whose middle is answered by another one is left out.
        if (touchable && Interface::HitAt(middle, onScreen).touchable == touchable)
            tappable.push_back(&rect->GetObject());
    }
    return tappable;
}

bool ScrollIntoReach(Driver& driver, std::string_view element) {
    constexpr int MostDrags = 20, DragFrames = 10;
    constexpr float LongestDrag = 400, RestSeconds = 0.3F;
    for (int drag = 0; drag < MostDrags; ++drag) {
        const std::vector<Shown> onScreen = Use<Interface>().OnScreen();
        std::vector<Object*> found = FindElements(element);
        std::erase_if(found, [](const Object* object) { return !object->IsActive(); });
        for (const Object* object : found) {
            if (ReachFor(*object, onScreen).obstacle.empty()) return true;
        }
        // Any match in reach ends the search, but only the first active one is scrolled towards.
        const ScrollView* list = found.empty() ? nullptr : found.front()->GetInParent<ScrollView>();
        if (!list) return false;

        const Vec2 middle(Rect::Of(list->GetObject()).WorldCenter());
        // The drag goes from the element towards the list's middle; multiplying by the two flags
        // drops an axis on which the list does not scroll.
        const Vec2 way =
            (middle - Vec2(Rect::Of(*found.front()).WorldCenter())) * Vec2(list->horizontal, list->vertical);
        // So near the middle something else is in the way, and a shorter drag would be taken for a tap.
        if (Length(way) < LongestDrag / 4) return false;
        // An element 900 away is first dragged by 400, and the next turn measures again.
        const Vec2 stroke = glm::clamp(way, -LongestDrag, LongestDrag);
        Use<Pointer>().Press(middle);
        // Frame 0 holds still at the start and frame 10 reaches the full stroke, which makes
        // eleven steps.
        for (int frame = 0; frame <= DragFrames; ++frame) {
            Use<Pointer>().Move(middle + stroke * static_cast<float>(frame) / static_cast<float>(DragFrames));
            driver.Step();
        }
        // Coming to rest first keeps the list from flying on.
        driver.RunFor(RestSeconds);
        Use<Pointer>().Release();
        driver.RunFor(RestSeconds);
    }
    return false;
}

// The step between press and release gives the game a frame with the pointer down; the one after
// lets it respond before the caller looks.
void TapAt(Driver& driver, Vec2 point) {
    Use<Pointer>().Press(point);
    driver.Step();
    Use<Pointer>().Release();
    driver.Step();
}

// Taps the first candidate in reach and returns an empty string, or else says why none could be
// tapped. An empty list gives "does not exist".
std::string TryTap(Driver& driver, const std::vector<Object*>& candidates) {
    // Brings positions up to date with changes made since the last layout, before they are
    // measured.
    Use<Interface>().RebuildLayout();
    const std::vector<Shown> onScreen = Use<Interface>().OnScreen();
    std::string obstacle = "does not exist";
    for (const Object* object : candidates) {
        const Reach reach = ReachFor(*object, onScreen);
        if (reach.obstacle.empty()) {
            TapAt(driver, reach.point);
            return "";
        }
        // The first candidate's obstacle is reported unless it is hidden; then later ones replace
        // it until one is not. Hidden followed by covered reports the cover.
        if (object == candidates.front() || obstacle == "is hidden") obstacle = reach.obstacle;
    }
    return obstacle;
}

}  // namespace playtest
