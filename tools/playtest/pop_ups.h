#pragma once

// Getting past whatever the game puts in the way, as a player would who takes no offer and watches no video.

#include <functional>
#include <string_view>

#include "tools/playtest/driver.h"

namespace playtest {

/// Taps what declines the page in front: a button whose name has Skip, NoThanks, Later, Close, Continue, Collect or
/// Resume in it. False when there is none.
bool ClosePopUp(Driver& driver);

/// Closes pop-ups, and taps whatever is the only thing to tap, until the element has been in reach for a moment.
void AdvanceTo(Driver& driver, std::string_view element);

/// Finds the way to the Mission tab's play button from anywhere, backing out of pages and opening the chests that it
/// has keys for. It stops early once `isThere` holds.
void ReturnToMissions(Driver& driver, const std::function<bool()>& isThere = {});

}  // namespace playtest
