/*
 * Finds the shared channels and counters of a weapon type by name, then raises or increments them.
 * PlayerFireController reports the start of each shot here before the hit is known, so shots and
 * hits are counted apart.
 */
#include "combat/weapons/weapon_analytics_controller.h"

namespace game::weapons {

namespace {

struct Tallies {
    // TalliesOf fills these by position and they share one type, so a changed order would compile
    // and count under the wrong names.
    std::string_view shootEvent, shootCount, hitCount, killEvent, headshotEvent;
};

Tallies TalliesOf(WeaponType type) {
    if (type == WeaponType::Rifle) {
        return {"shootRifleEvent", "rifleShootCount", "rifleHitCount", "killEnemyWithRifleEvent",
                "headshotWithRifleEvent"};
    }
    if (type == WeaponType::Sniper) {
        return {"shootSniperEvent", "sniperShootCount", "sniperHitCount", "killEnemyWithSniperEvent",
                "headshotWithSniperEvent"};
    }
    // Takes every type other than Rifle and Sniper.
    return {"shootMachineGunEvent", "machineGunShootCount", "machineGunHitCount", "killEnemyWithMachineGunEvent",
            "headshotWithMachineGunEvent"};
}

}  // namespace

void WeaponAnalyticsController::SendFireStartEvents(WeaponType type) {
    Shared<EventChannel>(TalliesOf(type).shootEvent).Raise();
    Shared<IntVariable>(TalliesOf(type).shootCount).Add(1);
}

void WeaponAnalyticsController::SendValidHitEvents(WeaponType type) {
    Shared<IntVariable>(TalliesOf(type).hitCount).Add(1);
}

void WeaponAnalyticsController::SendHitEvents(WeaponType type, bool isKill, bool isHeadshot) {
    // The two are independent: a kill by headshot raises both channels.
    if (isKill) Shared<EventChannel>(TalliesOf(type).killEvent).Raise();
    if (isHeadshot) Shared<EventChannel>(TalliesOf(type).headshotEvent).Raise();
}

}  // namespace game::weapons
