#pragma once

// Finding and tapping what is on the screen, for every command that plays through the pointer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/interface.h"
#include "tools/playtest/driver.h"

namespace playtest {

/// The objects that `name` can mean: `Component.field`, or the end of a path. `Cell[2]` is the third of its kind.
std::vector<Object*> FindElements(std::string_view name);
/// A path that FindElements takes and that means this object alone among its siblings.
std::string ElementPath(const Object& object);

struct Reach {
    Vec2 point{0};
    /// Empty when a tap on the point gets to the element.
    std::string obstacle;
};
Reach ReachFor(const Object& object, const std::vector<Shown>& onScreen);
/// What would answer a tap on its middle, from back to front.
std::vector<Object*> TappableElements();

/// Drags the list that holds the element until it can be tapped. False when it cannot.
bool ScrollIntoReach(Driver& driver, std::string_view element);

/// Presses for a frame and lets go for a frame.
void TapAt(Driver& driver, Vec2 point);
/// Taps the first of the objects that can be reached. Returns why none could, or nothing.
std::string TryTap(Driver& driver, const std::vector<Object*>& candidates);

}  // namespace playtest
