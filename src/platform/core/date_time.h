#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/module.h"

namespace platform {

struct TimeSpan {
    std::int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    /// The parts of the span, each with its sign.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// An instant between the years 1 and 9999; arithmetic stops at those ends. Being local or UTC changes only how it is
/// written and where its day begins. A default-made one is the earliest.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, bool isUtc = true);
    /// ISO 8601 with "Z", an offset, or neither for local time.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UnixMilliseconds() const { return _milliseconds; }
    std::string ToString() const;
    DateTime ToLocal() const { return FromUnixMilliseconds(_milliseconds, false); }
    DateTime ToUtc() const { return FromUnixMilliseconds(_milliseconds, true); }
    /// The midnight that began its day.
    DateTime Date() const { return At(0, 0); }
    /// That time of the day `days` after its own, as a clock on the wall reads it: the day a clock is put forward
    /// has an hour less, and a day is not always 24 hours.
    DateTime At(int hour, int minute, int days = 0) const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return FromUnixMilliseconds(_milliseconds + span.milliseconds, _isUtc); }
    DateTime operator-(TimeSpan span) const { return FromUnixMilliseconds(_milliseconds - span.milliseconds, _isUtc); }
    TimeSpan operator-(DateTime other) const { return {_milliseconds - other._milliseconds}; }
    bool operator==(const DateTime& other) const { return _milliseconds == other._milliseconds; }
    auto operator<=>(const DateTime& other) const { return _milliseconds <=> other._milliseconds; }

private:
    static constexpr std::int64_t Earliest = -62'135'596'800'000;
    static constexpr std::int64_t Latest = 253'402'300'799'999;
    std::int64_t _milliseconds = Earliest;
    bool _isUtc = true;
};

/// The calendar time of the game. Until it is told otherwise it runs with the frames from a fixed date.
class WallClock final : public Module {
public:
    WallClock();

    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();
    /// `time`, or `period` from now where that is sooner: a clock that was set back leaves a saved time too far ahead.
    static DateTime AtMostAhead(DateTime time, TimeSpan period) { return std::min(time, Now() + period); }

    /// From now on it reads `now` plus the real time of the frames that follow.
    void StartAt(DateTime now);
    void FollowSystemClock();
    void Shift(TimeSpan span) { _shift = _shift + span; }

private:
    std::function<DateTime()> _source;
    TimeSpan _shift;
};

}  // namespace platform
