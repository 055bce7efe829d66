/*
 * Names the weapon types; their order becomes the animator's weapon_type number.
 */
#pragma once

#include "shell/game.h"

namespace game::weapons {

enum class WeaponType { Rifle, Sniper, MachineGun };

using WeaponTypeVariable = Variable<WeaponType>;

}  // namespace game::weapons
