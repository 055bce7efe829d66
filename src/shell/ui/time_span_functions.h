#pragma once

#include "shell/game.h"

namespace game::ui::TimeSpanFunctions {

/// The two largest units, translated: "1d 4h", "4h 12m", "0m 59s".
std::string GetTimeText(TimeSpan remainingTime);

/// Whole minutes and seconds, never below zero: "09:55", "119:42".
std::string GetCountdownText(TimeSpan remainingTime);

}  // namespace game::ui::TimeSpanFunctions
