/*
 * Turns a remaining time into text and tells a caller how long to wait before redrawing a
 * countdown. A time below zero reads as zero.
 */
#include "shell/ui/time_span_functions.h"

#include "platform/services/localization.h"

namespace game::ui::TimeSpanFunctions {

std::string GetTimeText(TimeSpan remainingTime) {
    const auto text = [](int large, std::string_view largeUnit, int small, std::string_view smallUnit) {
        return FormatText("{0}{1} {2}{3}", large, Translate(largeUnit), small, Translate(smallUnit));
    };
    const TimeSpan left = std::max(remainingTime, TimeSpan{});
    // The smaller unit stays even at zero: exactly one day gives 1 and 0.
    if (left.Days() > 0) return text(left.Days(), TEXT_KEY("days_short"), left.Hours(), TEXT_KEY("hours_short"));
    if (left.Hours() > 0) return text(left.Hours(), TEXT_KEY("hours_short"), left.Minutes(), TEXT_KEY("minutes_short"));
    return text(left.Minutes(), TEXT_KEY("minutes_short"), left.Seconds(), TEXT_KEY("seconds_short"));
}

std::string GetCountdownText(TimeSpan remainingTime) {
    const TimeSpan left = std::max(remainingTime, TimeSpan{});
    // The minutes run past 59: 2 h 5 min 7 s reads "125:07".
    return fmt::format("{:02}:{:02}", TruncateToInt(left.TotalMinutes()), left.Seconds());
}

float SecondsToNextTick(TimeSpan remainingTime) {
    constexpr std::int64_t MillisecondsPerSecond = 1000;
    if (remainingTime <= TimeSpan{}) return 1;
    // The reading truncates, so it drops a millisecond after the remainder reaches a whole second.
    const std::int64_t intoSecond = remainingTime.milliseconds % MillisecondsPerSecond;
    // With 9250 ms left the wait is 251 ms, which leaves 8999 and reads 8. At exactly 9000 it is 1
    // ms.
    return static_cast<float>(intoSecond + 1) / MillisecondsPerSecond;
}

}  // namespace game::ui::TimeSpanFunctions
