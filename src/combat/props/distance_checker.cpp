/*
 * Waits until a level controller exists, then switches each listed wagon on or off once by its
 * distance from the spawn point.
 */
#include "combat/props/distance_checker.h"

#include "campaign/levels/level_controller.h"

namespace game::props {

using levels::LevelController;

REGISTER_COMPONENT(DistanceChecker);

void DistanceChecker::Wagon::Describe(Fields& fields) {
    fields.Require("wagon", wagon);
    fields.Require("distanceThreshold", distanceThreshold);
}

Routine DistanceChecker::ShowNearWagons() {
    co_await Until([] { return LevelController::Instance() != nullptr; });
    const Vec3 spawn = LevelController::Instance()->playerSpawnPoint->Position();
    // Each wagon has its own threshold, and one exactly at it stays on.
    for (const auto& [wagon, threshold] : wagons) wagon->SetActive(Distance(wagon->Position(), spawn) <= threshold);
}

}  // namespace game::props
