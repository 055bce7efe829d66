#pragma once

// A case is a save and a remote configuration, sound or not, with which the game must reach its menu and go on working:
//
//     { "save": { "player_data": { "money": -1 }, "data_version": 2, "offer_data": "[{" },
//       "remote": { "B_LEAGUE_ENABLED": false, "S_CONSUMABLE_CONFIG": { "StartIndex": 1e9 } },
//       "visit": "BaseButton" }
//
// An object or a list stands for its text. The fuzzer makes cases, and the command `case` plays one again.

#include <string_view>

#include "tools/playtest/driver.h"

namespace playtest {

/// Boots the game with the case, goes to the Mission tab, taps what it names to visit, and lets the monkey loose there.
/// Fails if the game does not get that far. Returns false, having done nothing, for a text that is no case.
bool PlayCase(Driver& driver, std::string_view text);

}  // namespace playtest
