#pragma once

// What enemies, allies and props all do about their level step and the alarm.

#include "shell/game.h"

namespace game::enemies {

class PointContainer;

/// Calls now if the step above the component has begun, or if it is in none; otherwise when that step begins.
void WhenStepBegins(Component& owner, std::function<void()> callback);

/// Only while the level is being played: an alarm raised after it was left would greet the next one.
void RaiseAlarm();
/// After real seconds, if the object still exists.
void RaiseAlarmLater(Object& source, float seconds);
/// The same for a wounded soldier's cry, which a hit that takes him below 0 in the meantime cuts short.
void RaiseAlarmForWound(Object& soldier, IntVariable& health);

/// Has the ground along a route made walkable ahead of the alarm, when everybody sets out at once.
void PrepareRoute(const Object& start, const PointContainer* route);

}  // namespace game::enemies
