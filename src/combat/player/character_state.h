#pragma once

#include "shell/game.h"

namespace game::player {

/// What the player's soldier is doing. One variable, "characterState", holds it; the body, the cameras, the HUD and the
/// enemies all follow that.
enum class CharacterState {
    Idle,       ///< No level is running.
    Running,    ///< On the way to the next cover.
    BackCover,  ///< Ducking.
    Cover,
    Aim,
    Dead,
    MachineGunIdle,
    MachineGunFire,
    Heal,
    Grenade,
};

using CharacterStateVariable = Variable<CharacterState>;

inline bool IsManningGun(CharacterState state) {
    return state == CharacterState::MachineGunIdle || state == CharacterState::MachineGunFire;
}

}  // namespace game::player
