/*
 * Converts moments between calendar fields, file times, Unix times, a packed integer and ISO text.
 * A moment is held as universal ticks, and its kind matters only through Offset. ToFields adds
 * that offset; FromFields has to search for it, because it depends on the moment still being
 * worked out. Calendar's functions replace the clock and the zone together through setClock, which
 * Now and Offset consult before the system.
 */
#include "platform/device/date_time.h"

#include "platform/base/text.h"
#include "platform/math/scalar.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <regex>

namespace Platform {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
using Match = std::match_results<std::string_view::const_iterator>;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day)
{
    return Ticks(day - firstDay).count();
}

constexpr int64_t fileTimeEpoch = TicksAt(chrono::year(1601) / 1 / 1);
constexpr int64_t unixEpoch = TicksAt(chrono::year(1970) / 1 / 1);
// The last tick of the year 9999. It is below 2 to the 62nd, which leaves the two highest bits
// free for the kind in ToBinary.
constexpr int64_t lastTick = TicksAt(chrono::year(10000) / 1 / 1) - 1;
constexpr int64_t ticksPerMillisecond = TimeSpan::ticksPerSecond / 1000;
constexpr int64_t localBit = std::numeric_limits<int64_t>::min();
constexpr int64_t universalBit = int64_t{1} << 62;
constexpr size_t fractionDigits = 7;

struct SetClock {
    DateTime now;
    TimeSpan utcOffset;
};
// Empty while the system's clock and zone are in use.
std::optional<SetClock> setClock;

/// Limits a count of ticks to what can be added to a date without overflow.
int64_t Bounded(int64_t ticks)
{
    // A date holds at most lastTick, so a sum with a bounded span stays within twice that, which
    // int64_t can hold.
    return Clamp(ticks, -lastTick, lastTick);
}

TimeSpan ClockSpan(int hours, int minutes, int seconds)
{
    return {hours * TimeSpan::ticksPerHour + minutes * TimeSpan::ticksPerMinute + seconds * TimeSpan::ticksPerSecond};
}

// Tests upper limits only: the callers pass numbers read from plain digits, which cannot be
// negative.
bool IsTimeOfDay(int hours, int minutes, int seconds)
{
    return hours < 24 && minutes < 60 && seconds < 60;
}

chrono::year_month_day DayOf(const DateTime::Fields& fields)
{
    return chrono::year(fields.year) / fields.month / fields.day;
}

/// A group that did not take part in the match reads 0.
int Number(const Match& match, int group)
{
    return ParseInt(match.str(group)).value_or(0);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Rounded before the conversion to an integer, so a product that lands just below a whole tick
    // does not lose it.
    return {Bounded(TruncateToLong(std::round(seconds * ticksPerSecond)))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    static const std::regex form(R"((?:(\d{1,6})\.)?(\d{1,2}):(\d{1,2}):(\d{1,2}))");
    // Numbers the capturing groups in the order they open in the pattern, so the two must change
    // together. "1.02:30:00" has Days 1 and Hours 2, which makes 26 and a half hours.
    enum { Days = 1, Hours, Minutes, Seconds };
    Match match;
    if (!std::regex_match(text.begin(), text.end(), match, form) ||
        !IsTimeOfDay(Number(match, Hours), Number(match, Minutes), Number(match, Seconds)))
        return std::nullopt;
    return ClockSpan(Number(match, Days) * 24 + Number(match, Hours), Number(match, Minutes), Number(match, Seconds));
}

// Every count of ticks passes through this clamp, so a date stays between 0 and lastTick and the
// arithmetic elsewhere can rely on it.
DateTime::DateTime(int64_t ticks, Kind kind) : ticks(Clamp(ticks, 0, lastTick)), kind(kind) {}

DateTime DateTime::Now()
{
    if (setClock)
        return setClock->now.ToLocal();
    return {unixEpoch + chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()).count(),
            Kind::Local};
}

// Does not check the fields; Parse does so before it calls.
DateTime DateTime::FromFields(const Fields& fields, Kind kind)
{
    // Holds the clock's reading as if it were universal. In a zone three hours ahead, 14:05 is
    // stored as 14:05 and becomes 11:05 once the offset is taken off.
    const DateTime shown(
        TicksAt(DayOf(fields)) + ClockSpan(fields.hour, fields.minute, fields.second).ticks + fields.fraction, kind);

    // The offset belongs to the moment being sought, so it is looked up at a first guess. An hour that summer time
    // skips has no moment: it takes the later reading, which keeps a skipped midnight in its own day.
    const DateTime guess = shown - shown.Offset();
    // The second look matters near a change of offset. Say the zone goes from +1 to +2 at 01:00
    // universal. For a reading of 01:30 the first lookup finds +2 and guesses 23:30; the offset
    // there is +1, which gives the right 00:30.
    const DateTime refined = shown - guess.Offset();
    // With the same change, 02:30 is skipped: guess is 00:30 and refined 01:30, which shows as
    // 03:30 and so fails the test. The later of the two is returned.
    return refined + refined.Offset() == shown ? refined : std::max(guess, refined);
}

DateTime DateTime::FromFileTime(int64_t fileTime)
{
    return {fileTimeEpoch + Bounded(fileTime), Kind::Local};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds)
{
    // Limits the milliseconds before they are multiplied, since the product itself could overflow.
    constexpr int64_t limit = lastTick / ticksPerMillisecond;
    return {unixEpoch + Clamp(milliseconds, -limit, limit) * ticksPerMillisecond, Kind::Universal};
}

DateTime DateTime::FromBinary(int64_t binary)
{
    // The local bit is tested first, so it wins if both are set. With neither, the kind is
    // Unspecified.
    const Kind kind = binary & localBit ? Kind::Local : binary & universalBit ? Kind::Universal : Kind::Unspecified;
    return {binary & (universalBit - 1), kind};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    static const std::regex form(
        R"((\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d{1,9}))?)?(Z|([+-])(\d\d):(\d\d))?)?)");
    // Follows the capturing groups of the pattern; those opened with "?:" are not counted. Zone
    // encloses the sign, hours and minutes, so it is matched for "Z" as well as for an offset.
    enum { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zone, ZoneSign, ZoneHours, ZoneMinutes };
    Match match;
    if (!std::regex_match(text.begin(), text.end(), match, form))
        return std::nullopt;

    std::string fraction = match.str(Fraction);
    // Pads or cuts to whole ticks: "5" becomes 5000000, half a second, and the eighth and ninth
    // digits are dropped. Without a fraction the result is all zeros, so ParseInt has digits to
    // read.
    fraction.resize(fractionDigits, '0');
    const Fields fields{Number(match, Year),   Number(match, Month),  Number(match, Day),        Number(match, Hour),
                        Number(match, Minute), Number(match, Second), ParseInt(fraction).value()};
    // The pattern checks only the number of digits; this refuses February 30 or 25:00.
    if (!DayOf(fields).ok() || !IsTimeOfDay(fields.hour, fields.minute, fields.second))
        return std::nullopt;
    if (!match[ZoneSign].matched)
        return FromFields(fields, match[Zone].matched ? Kind::Universal : Kind::Unspecified);

    const DateTime shown = FromFields(fields, Kind::Universal).ToLocal();
    const TimeSpan offset = ClockSpan(Number(match, ZoneHours), Number(match, ZoneMinutes), 0);
    // A positive offset is ahead of universal time, so it is subtracted: 14:05+03:00 is the moment
    // 11:05 universal.
    return match[ZoneSign] == '+' ? shown - offset : shown + offset;
}

int64_t DateTime::ToFileTime() const
{
    return ticks - fileTimeEpoch;
}
int64_t DateTime::ToUnixMilliseconds() const
{
    return (ticks - unixEpoch) / ticksPerMillisecond;
}
int64_t DateTime::ToBinary() const
{
    return ticks | (kind == Kind::Local ? localBit : kind == Kind::Universal ? universalBit : 0);
}

std::string DateTime::ToIso() const
{
    const Fields shown = ToFields();
    const std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:0{}}", shown.year, shown.month, shown.day, shown.hour,
                    shown.minute, shown.second, shown.fraction, fractionDigits);
    if (kind != Kind::Local)
        return kind == Kind::Universal ? text + 'Z' : text;
    const TimeSpan offset = Offset();
    // For an offset behind universal time, hours and minutes are both negative: -03:30 gives -3
    // and -30. The sign is therefore written once and removed from each part.
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

DateTime::Fields DateTime::ToFields() const
{
    // Treats the shifted ticks as a span since the first day, so its Days count from firstDay and
    // the other parts read as the time of day.
    const TimeSpan shown{(*this + Offset()).ticks};
    const chrono::year_month_day day = firstDay + chrono::days(shown.Days());
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = shown.Hours(),
            .minute = shown.Minutes(),
            .second = shown.Seconds(),
            .fraction = static_cast<int>(shown.ticks % TimeSpan::ticksPerSecond)};
}

DateTime DateTime::Date() const
{
    const Fields shown = ToFields();
    // Goes through FromFields because midnight may have another offset than this moment; cutting
    // ticks off would miss it on a day when the clocks change.
    return FromFields({shown.year, shown.month, shown.day}, kind);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // The sum is clamped by the constructor, so adding past either end stops there, and
    // subtracting the same span may not lead back.
    return {ticks + Bounded(span.ticks), kind};
}

TimeSpan DateTime::Offset() const
{
    // Comes before setClock, so a zone that has been set does not shift universal times.
    if (kind == Kind::Universal)
        return {};
    if (setClock)
        return setClock->utcOffset;
    const std::time_t seconds = (ticks - unixEpoch) / TimeSpan::ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff / 60 * TimeSpan::ticksPerMinute}; // whole minutes, as ISO text has no more
}

void Calendar::Set(DateTime now, TimeSpan utcOffset)
{
    setClock = {now, utcOffset};
}

void Calendar::Advance(TimeSpan span)
{
    // Without a set clock this does nothing.
    if (setClock)
        setClock->now = setClock->now + span;
}

void Calendar::Reset()
{
    setClock.reset();
}

} // namespace Platform
