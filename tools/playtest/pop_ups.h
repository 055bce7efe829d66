#pragma once

// Getting past whatever the game puts in the way, as a player would who takes no offer and watches no video.

#include <string_view>

#include "tools/playtest/driver.h"

namespace playtest {

/// Taps what declines the page in front: a button whose name has Skip, NoThanks, Later, Close, Continue, Collect or
/// Resume in it. False when there is none.
bool ClosePopUp(Driver& driver);

/// Closes pop-ups, and taps whatever is the only thing to tap, until the element has been in reach for a moment.
void AdvanceTo(Driver& driver, std::string_view element);

}  // namespace playtest
