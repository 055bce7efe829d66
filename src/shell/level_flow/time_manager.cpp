/*
 * Sends each change of the time scale through one flag in the TimeManager module. While it is set,
 * SetTimeScale returns before touching Time, and so does ResetTime, which is built on it.
 */
#include "shell/level_flow/time_manager.h"

namespace game::level_flow {

void TimeManager::SetTimeScale(float scale) {
    if (!IsLocked()) Time::SetScale(scale);
}

void TimeManager::SetTimeScale(float scale, float fixedDeltaTime) {
    if (IsLocked()) return;
    Time::SetScale(scale);
    Time::SetFixedStep(fixedDeltaTime);
}

void TimeManager::SetConstTimeScale(float scale) {
    SetTimeScale(scale);
    Use<TimeManager>()._isTimeScaleFixed = true;
}

void TimeManager::ResetTime() {
    SetTimeScale(DefaultTimeScale, DefaultFixedDeltaTime);
}

bool TimeManager::IsLocked() {
    return Use<TimeManager>()._isTimeScaleFixed;
}

void TimeManager::ReleaseAndResetTime() {
    // The lock must go first, or ResetTime would be ignored.
    Use<TimeManager>()._isTimeScaleFixed = false;
    ResetTime();
}

}  // namespace game::level_flow
