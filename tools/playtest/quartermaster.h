#pragma once

// What a thrifty player does in the menu between missions. It reads the systems to make up its mind, and acts through
// the pointer alone. It takes no pack, offer, premium weapon or video.

#include "tools/playtest/driver.h"

namespace playtest {

/// Collects the base's income and what the battle pass has ready on its free path. Begins and ends on the Mission tab.
void CollectDues(Driver& driver);

/// Buys, equips and upgrades weapons and agents. Begins and ends on the Mission tab.
/// Returns how many things it bought.
int ImproveGear(Driver& driver);

/// How many of the weapons and agents that the player owns could be upgraded now.
int CountReadyUpgrades();

}  // namespace playtest
