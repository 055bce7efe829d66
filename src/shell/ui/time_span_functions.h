#pragma once

#include "shell/game.h"

namespace game::ui::TimeSpanFunctions {

/// The two largest units, translated: "1d 4h", "4h 12m", "0m 59s".
std::string GetTimeText(TimeSpan remainingTime);

/// Whole minutes and seconds, never below zero: "09:55", "119:42".
std::string GetCountdownText(TimeSpan remainingTime);

/// Seconds until a countdown of `remainingTime` reads its next whole second, at most one. A countdown redrawn after
/// this long shows every second; one redrawn a second after each drawing slips a little each time, by the frame it
/// waits for, and now and then skips a second.
float SecondsToNextTick(TimeSpan remainingTime);

}  // namespace game::ui::TimeSpanFunctions
