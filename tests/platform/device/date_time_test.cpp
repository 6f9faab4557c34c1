/*
 * Checks dates and spans of time against a clock and zone the tests control. The fixture fixes the
 * moment and a +3 hour offset; UseSystemZone drops both in favour of a TZ rule. These settings
 * belong to the process, so the destructor undoes them for the tests that follow.
 */
#include "platform/device/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Platform {
namespace {

DateTime At(std::string_view text)
{
    return DateTime::Parse(text).value();
}

class DateTimeTest : public testing::Test {
protected:
    // Local time is 01:30 on 10 March, so going back two hours reaches the 9th.
    DateTimeTest() { Calendar::Set(At("2024-03-09T22:30:00Z"), TimeSpan::FromHours(3)); }

    ~DateTimeTest() override
    {
        unsetenv("TZ");
        tzset();
        Calendar::Reset();
    }

    static void UseSystemZone(const char* rule)
    {
        Calendar::Reset();
        setenv("TZ", rule, 1);
        tzset();
    }
};

TEST_F(DateTimeTest, TheDayChangesAtLocalMidnight)
{
    EXPECT_EQ(DateTime::Today().ToIso(), "2024-03-10T00:00:00.0000000+03:00");
    Calendar::Advance(TimeSpan::FromHours(-2));
    EXPECT_EQ(DateTime::Today().ToIso(), "2024-03-09T00:00:00.0000000+03:00");
}

TEST_F(DateTimeTest, StoredFormsMatchKnownValues)
{
    const DateTime epoch = DateTime::FromUnixMilliseconds(0);
    EXPECT_EQ(epoch.ToFileTime(), 116444736000000000);
    // The top bit marks local time; the other bits hold the UTC ticks, without the 3 hours.
    EXPECT_EQ(static_cast<uint64_t>(epoch.ToLocal().ToBinary()), 621355968000000000 + (1ull << 63));
    EXPECT_EQ(DateTime::FromBinary(epoch.ToLocal().ToBinary()).ToIso(), "1970-01-01T03:00:00.0000000+03:00");
    EXPECT_EQ(DateTime::FromFileTime(0).ToUniversal().ToIso(), "1601-01-01T00:00:00.0000000Z");
    // Moments beyond the calendar are held at the years 9999 and 1.
    EXPECT_EQ(DateTime::FromFileTime(INT64_MAX).ToFields().year, 9999);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN).ToFields().year, 1);
}

TEST_F(DateTimeTest, TextIsReadStrictly)
{
    // 23:00:01.25 at -01:30 is 00:30:01.25 UTC on the next day, and 03:30:01.25 at +3.
    EXPECT_EQ(At("2024-02-29T23:00:01.25-01:30").ToIso(), "2024-03-01T03:30:01.2500000+03:00");
    EXPECT_EQ(At("2024-02-29").ToIso(), "2024-02-29T00:00:00.0000000");
    for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00:00+3", "soon"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    EXPECT_EQ(TimeSpan::Parse("1.02:00:00"), TimeSpan::FromHours(26));
    EXPECT_EQ(TimeSpan::Parse("0:5:30"), TimeSpan::FromSeconds(330));
    for (const char* text : {"", "24:00:00", "00:60:00", "5"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST_F(DateTimeTest, MidnightIsFoundAcrossSummerTime)
{
    UseSystemZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Noon is in summer time, but midnight comes before the change and keeps +01:00.
    EXPECT_EQ(At("2024-03-31T12:00:00+02:00").Date().ToIso(), "2024-03-31T00:00:00.0000000+01:00");
    UseSystemZone("CST5CDT,M3.2.0/0,M11.1.0/1");
    // Here the clock jumps from 00:00 to 01:00, so the day starts at 01:00.
    EXPECT_EQ(At("2024-03-10T12:00:00-04:00").Date().ToIso(), "2024-03-10T01:00:00.0000000-04:00");
}

} // namespace
} // namespace Platform
