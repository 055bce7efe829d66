#pragma once

#include "shell/game.h"

namespace game::player {

/// The soldier ducks and patches himself up while his health runs between those values, and cannot be hurt until he is
/// done. A run, or the level's end, that begins meanwhile goes on, and so does the heal. `host` is the component that
/// runs this, and not the PlayerController, whose routines it stops.
Routine Heal(Component* host, int fromHealth, int toHealth);

}  // namespace game::player
