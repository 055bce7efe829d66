/*
 * Keeps an instant as milliseconds since 1970 in UTC, with a flag that says whether it is read and
 * written in UTC or local time. Parse, ToString and At go through the C library's calendar by way
 * of Calendar and Instant, which are each other's inverse for whole seconds. WallClock gets the
 * present from an exchangeable source and adds its shift to that.
 */
#include "platform/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/maths.h"
#include "platform/core/time.h"

namespace platform {
namespace {

/// 2026-01-05T12:00:00Z.
constexpr std::int64_t DefaultStart = 1'767'614'400'000;
/// Longer than the calendar, and far from overflowing.
constexpr double LongestSpanSeconds = 1e12;

// Never negative, also before 1970: -1 gives 999, and Calendar then takes the second before,
// 23:59:59.
std::int64_t Millisecond(std::int64_t milliseconds) {
    return (milliseconds % 1000 + 1000) % 1000;
}

std::tm Calendar(std::int64_t milliseconds, bool isUtc) {
    const std::time_t seconds = (milliseconds - Millisecond(milliseconds)) / 1000;
    std::tm calendar{};
    isUtc ? gmtime_r(&seconds, &calendar) : localtime_r(&seconds, &calendar);
    return calendar;
}

// Takes a copy, because both library calls write to their argument. They also carry fields that
// are out of range, which At relies on.
std::int64_t Instant(std::tm calendar, bool isUtc) {
    // Lets mktime find out for itself whether daylight saving applies at that time.
    calendar.tm_isdst = -1;
    return static_cast<std::int64_t>(isUtc ? timegm(&calendar) : std::mktime(&calendar)) * 1000;
}

bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

bool TakeNumber(std::string_view& text, std::size_t digits, int most, int& value) {
    // Text of nothing but digits gives npos, which is not below `digits` and so passes.
    if (text.size() < digits || text.find_first_not_of("0123456789") < digits) return false;
    value = 0;
    for (const char digit : text.substr(0, digits)) value = value * 10 + (digit - '0');
    text.remove_prefix(digits);
    return value <= most;
}

}  // namespace

// NaN becomes 0, as it has no rounded value. The clamp comes before the rounding, so that infinity
// also ends as a finite span.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::isnan(seconds) ? 0 : std::llround(Clamp(seconds, -LongestSpanSeconds, LongestSpanSeconds) * 1000)};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, bool isUtc) {
    DateTime time;
    time._milliseconds = Clamp(milliseconds, Earliest, Latest);
    time._isUtc = isUtc;
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::tm calendar{};
    int year = 0, month = 0;
    // These limits only bound each field from above. Month 0 and 30 February get through and are
    // refused by the calendar check below.
    if (!(TakeNumber(text, 4, 9999, year) && Take(text, '-') && TakeNumber(text, 2, 12, month) && Take(text, '-') &&
          TakeNumber(text, 2, 31, calendar.tm_mday) && Take(text, 'T') && TakeNumber(text, 2, 23, calendar.tm_hour) &&
          Take(text, ':') && TakeNumber(text, 2, 59, calendar.tm_min) && Take(text, ':') &&
          TakeNumber(text, 2, 59, calendar.tm_sec))) {
        return std::nullopt;
    }
    if (!(std::chrono::year(year) / month / calendar.tm_mday).ok()) return std::nullopt;
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;

    int fraction = 0;
    if (Take(text, '.')) {
        // ".25" gives 200 + 50. From the fourth digit on the weight is 0, so further digits are
        // read but cut off: ".1239" gives 123.
        for (int weight = 100, digit = 0; TakeNumber(text, 1, 9, digit); weight /= 10) fraction += digit * weight;
    }
    // Without a zone the text is taken as local time.
    if (text.empty()) return FromUnixMilliseconds(Instant(calendar, false) + fraction, false);
    if (text == "Z") return FromUnixMilliseconds(Instant(calendar, true) + fraction, true);

    const int sign = Take(text, '+') ? 1 : (Take(text, '-') ? -1 : 0);
    int hours = 0, minutes = 0;
    if (sign == 0 || !TakeNumber(text, 2, 23, hours) || !Take(text, ':') || !TakeNumber(text, 2, 59, minutes) ||
        !text.empty()) {
        return std::nullopt;
    }
    // Reads the clock time as UTC and then takes the offset away: 12:00+02:00 is 10:00 UTC. The
    // offset itself is not kept; the result is written in local time.
    return FromUnixMilliseconds(Instant(calendar, true) + fraction, false).AddMinutes(-sign * (hours * 60 + minutes));
}

std::string DateTime::ToString() const {
    std::tm at = Calendar(_milliseconds, _isUtc);
    // Near the ends of the calendar, and before there were time zones, local time has no exact written form.
    const bool isUtc = _isUtc || at.tm_gmtoff % 60 != 0 || at.tm_year + 1900 < 1 || at.tm_year + 1900 > 9999;
    if (isUtc) at = Calendar(_milliseconds, true);

    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday,
                                   at.tm_hour, at.tm_min, at.tm_sec);
    if (Millisecond(_milliseconds) != 0) text += fmt::format(".{:03}", Millisecond(_milliseconds));
    if (isUtc) return text + "Z";
    // Made positive before it is split, so that -12600 seconds gives 210 minutes and "-03:30",
    // with the sign written just once.
    const long minutes = std::labs(at.tm_gmtoff) / 60;
    return text + fmt::format("{}{:02}:{:02}", at.tm_gmtoff < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

DateTime DateTime::At(int hour, int minute, int days) const {
    std::tm at = Calendar(_milliseconds, _isUtc);
    // Moves by calendar days, not by 24 hours, so the hour asked for holds across a clock change.
    // 31 January plus 1 becomes day 32, which Instant turns into 1 February.
    at.tm_mday += days;
    at.tm_hour = hour;
    at.tm_min = minute;
    at.tm_sec = 0;
    return FromUnixMilliseconds(Instant(at, _isUtc), _isUtc);
}

WallClock::WallClock() {
    // Starts from the same instant in each run and moves on with real time, whatever the device's
    // clock says.
    _source = [] { return DateTime::FromUnixMilliseconds(DefaultStart).AddSeconds(Time::PreciseRealNow()); };
}

DateTime WallClock::UtcNow() {
    const WallClock& clock = Use<WallClock>();
    // The shift is added here and not in the sources, so it outlasts a change of source.
    return (clock._source() + clock._shift).ToUtc();
}

void WallClock::StartAt(DateTime now) {
    // Counts from this call: started at 12:00:00 when real time is 40, it gives 12:00:25 at 65.
    _source = [now, began = Time::PreciseRealNow()] { return now.AddSeconds(Time::PreciseRealNow() - began); };
}

void WallClock::FollowSystemClock() {
    // Asks the system at each call, so a change to the device's clock shows at once and time may
    // also go back.
    _source = [] {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::FromUnixMilliseconds(
            std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
    };
}

}  // namespace platform
