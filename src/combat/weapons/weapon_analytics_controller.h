#pragma once

#include "combat/weapons/weapon_type.h"

namespace game::weapons {

/// Counts shots and hits by weapon type, and raises the channels that tasks and the battle pass listen to.
class WeaponAnalyticsController {
public:
    static void SendFireStartEvents(WeaponType type);
    static void SendValidHitEvents(WeaponType type);
    static void SendHitEvents(WeaponType type, bool isKill, bool isHeadshot);
};

}  // namespace game::weapons
