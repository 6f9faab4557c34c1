#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A length of time, which may be negative.
struct TimeSpan {
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    int64_t ticks = 0; ///< of 100 nanoseconds

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    /// Reads "hours:minutes:seconds", or "days.hours:minutes:seconds".
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }

    // The parts as a clock would show them: 26 hours are 1 day and 2 hours.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in the years 1 to 9999; anything outside is clamped. Its kind decides only how it is shown and stored:
/// comparing and subtracting always go by the true moment, whatever the time zone does in between.
class DateTime {
public:
    enum class Kind {
        Universal,
        Local,
        Unspecified, ///< shown as local time, but written without a zone
    };

    /// What a calendar and a clock show.
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int fraction = 0; ///< ticks past the second
    };

    DateTime() = default;

    /// By the device's clock, as local time.
    static DateTime Now();
    /// The local midnight that began this day.
    static DateTime Today() { return Now().Date(); }

    static DateTime FromFields(const Fields& fields, Kind kind);
    /// A local time from ticks since 1601-01-01 UTC.
    static DateTime FromFileTime(int64_t fileTime);
    /// A universal time from milliseconds since 1970-01-01 UTC.
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromBinary(int64_t binary);
    /// Reads ISO 8601: a date, optionally followed by a time, a fraction and a zone. One with an offset becomes local.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t ToFileTime() const;
    int64_t ToUnixMilliseconds() const;
    /// Ticks since 0001-01-01 UTC, with the highest bit set for a local time and the next one for a universal time.
    int64_t ToBinary() const;
    /// "2024-03-09T14:05:00.0000000+03:00"; a universal time ends in "Z".
    std::string ToIso() const;
    Fields ToFields() const;

    DateTime ToLocal() const { return {ticks, Kind::Local}; }
    DateTime ToUniversal() const { return {ticks, Kind::Universal}; }
    /// The midnight that began this moment's day.
    DateTime Date() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    auto operator<=>(DateTime other) const { return ticks <=> other.ticks; }

private:
    DateTime(int64_t ticks, Kind kind);

    /// How far ahead of universal time this moment is shown.
    TimeSpan Offset() const;

    int64_t ticks = 0; ///< since 0001-01-01 UTC
    Kind kind = Kind::Universal;
};

/// The device's calendar clock and time zone, as tests and play scripts control them.
namespace Calendar {

/// Stops the clock at `now`, in a zone that is `utcOffset` ahead of universal time all year.
void Set(DateTime now, TimeSpan utcOffset = {});
/// Moves a clock that has been set.
void Advance(TimeSpan span);
/// Goes back to the system's clock and zone.
void Reset();

} // namespace Calendar
} // namespace Platform
