/*
 * Fills spotPercent by frame time over coverTime while spotting is enabled and both shared flags
 * are true; if a flag drops, the value simply holds.
 */
#include "combat/player/spot_controller.h"

namespace game::player {

REGISTER_COMPONENT(SpotController);

void SpotController::Describe(Fields& fields) {
    fields.Add("spotPercent", spotPercent);
    fields.Add("coverTime", coverTime);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("isAlarm", isAlarm, "alarm");
}

void SpotController::DisableSpot() {
    spotPercent->Set(0);
    _shouldCalculateSpot = false;
}

void SpotController::Update() {
    if (!_shouldCalculateSpot || !isPlaying->Get() || !isAlarm->Get()) return;
    const float seconds = coverTime->Get();
    // Of three seconds, a 0.3 second frame adds 0.1.
    spotPercent->Set(seconds > 0 ? std::min(1.0F, spotPercent->Get() + Time::Delta() / seconds) : 1);
}

}  // namespace game::player
