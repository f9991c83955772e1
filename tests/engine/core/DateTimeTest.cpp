/*
 * Checks DateTime, TimeSpan, the wall clock and the conversion between UTC and local time. Times
 * are counted in ticks of 100 nanoseconds from the Unix epoch, and text is the main way the tests
 * compare them: format, parse back, expect the same instant. Failures are part of the contract, so
 * bad text leaves its output alone and arithmetic stops at the limits. The LocalTime tests change
 * the process-wide TZ variable, which their fixture saves and restores, and they need an Engine to
 * hold the zone settings.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace ke {
namespace {

TEST(DateTimeTest, FormatsTheRoundTripFormAndParsesItBack) {
    struct Case {
        DateTime t;
        const char* text;
    };
    // The fraction has seven digits because a second holds 10,000,000 ticks. Tick -1 is the last
    // step of 1969, which catches division that rounds the wrong way for negative counts. The
    // final two cases are the ends of the supported range.
    const Case cases[] = {
        {DateTime::Utc(2025, 1, 31, 14, 5, 9, 1234567), "2025-01-31T14:05:09.1234567Z"},
        {DateTime::UnixEpoch(), "1970-01-01T00:00:00.0000000Z"},
        {DateTime::FromTicks(-1), "1969-12-31T23:59:59.9999999Z"},
        {DateTime::Utc(2024, 2, 29, 23, 59, 59), "2024-02-29T23:59:59.0000000Z"},
        {DateTime::Utc(2000, 3, 1), "2000-03-01T00:00:00.0000000Z"},
        {DateTime::MinValue(), "0001-01-01T00:00:00.0000000Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.t.ToIsoString(), c.text);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParse(c.text, back)) << c.text;
        EXPECT_EQ(back, c.t) << c.text;
    }
}

TEST(DateTimeTest, AnyInstantSurvivesTheRoundTrip) {
    // The fixed seed draws the same instants on each run, so a failure can be repeated.
    Random r(1);
    for (int i = 0; i < 2000; ++i) {
        const int64_t hi = r.Range(-70000000, 250000000);  // whole range, in steps of 10^10 ticks
        // 10^10 ticks are 1000 seconds, so hi picks the block and the two smaller draws pick a
        // place within it, down to a single tick. The middle draw is widened first because
        // 999,999,999 times 10 does not fit a 32-bit int.
        const int64_t ticks = hi * 10'000'000'000 + int64_t{r.Range(0, 1'000'000'000)} * 10 + r.Range(0, 10);
        const DateTime t = DateTime::FromTicks(ticks);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParse(t.ToIsoString(), back)) << t.ToIsoString();
        ASSERT_EQ(back, t) << t.ToIsoString();
    }
}

TEST(DateTimeTest, ParsesShortFractionsOffsetsAndAMissingDesignator) {
    struct Case {
        const char* text;
        const char* utc;
    };
    // The offset is subtracted to reach UTC: 14:05:09+02:00 is 12:05:09Z, and 01:00-05:30 is
    // 06:30Z. That can carry into another day or year, as in the New Year case. Text with no
    // designator is read as UTC.
    const Case cases[] = {
        {"2025-01-31T14:05:09Z", "2025-01-31T14:05:09.0000000Z"},
        {"2025-01-31T14:05:09.5Z", "2025-01-31T14:05:09.5000000Z"},
        {"2025-01-31T14:05:09.123Z", "2025-01-31T14:05:09.1230000Z"},
        {"2025-01-31T14:05:09.1234567+02:00", "2025-01-31T12:05:09.1234567Z"},
        {"2025-01-31T01:00:00-05:30", "2025-01-31T06:30:00.0000000Z"},
        {"2025-01-01T01:00:00+02:00", "2024-12-31T23:00:00.0000000Z"},
        {"2025-01-31T14:05:09-00:00", "2025-01-31T14:05:09.0000000Z"},
        {"2025-01-31T14:05:09+14:00", "2025-01-31T00:05:09.0000000Z"},
        {"2025-01-31T14:05:09", "2025-01-31T14:05:09.0000000Z"},
    };
    for (const Case& c : cases) {
        DateTime t;
        ASSERT_TRUE(DateTime::TryParse(c.text, t)) << c.text;
        EXPECT_EQ(t.ToIsoString(), c.utc) << c.text;
    }
}

TEST(DateTimeTest, RejectsAnythingThatIsNotADateAndTime) {
    // The groups are wrong shape or stray characters, fields out of range, and bad offsets, where
    // 14:00 is the largest accepted. 2023 and 1900 are not leap years. 0001-01-01T00:00:00+01:00
    // is well formed but falls an hour before the earliest instant, and the -01:00 case passes the
    // latest. The last entry gives its length so that the string keeps the trailing NUL, which a
    // plain literal would lose.
    const std::string bad[] = {
        "",
        "hello",
        "2025-01-31",
        "14:05:09",
        "2025-1-31T14:05:09Z",
        "25-01-31T14:05:09Z",
        "2025/01/31T14:05:09Z",
        "2025-01-31 14:05:09Z",
        "2025-01-31t14:05:09Z",
        "2025-01-31T14:05:09z",
        " 2025-01-31T14:05:09Z",
        "2025-01-31T14:05:09Z ",
        "2025-01-31T14:05:09Zjunk",
        "2025-01-31T14:05Z",
        "2025-01-31T14:05:09.Z",
        "2025-01-31T14:05:09.12345678Z",
        "2025-01-31T14:05:09.12a4Z",
        "2025-02-30T00:00:00Z",
        "2023-02-29T00:00:00Z",
        "1900-02-29T00:00:00Z",
        "2025-13-01T00:00:00Z",
        "2025-00-10T00:00:00Z",
        "2025-04-31T00:00:00Z",
        "2025-01-00T00:00:00Z",
        "0000-01-01T00:00:00Z",
        "2025-01-31T24:00:00Z",
        "2025-01-31T14:60:00Z",
        "2025-01-31T14:05:60Z",
        "2025-01-31T14:05:09+02",
        "2025-01-31T14:05:09+0200",
        "2025-01-31T14:05:09+15:00",
        "2025-01-31T14:05:09+14:30",
        "2025-01-31T14:05:09+02:60",
        "2025-01-31T14:05:09Z+02:00",
        "+2025-01-31T14:05:09Z",
        "-2025-01-31T14:05:09Z",
        "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-01:00",
        std::string("2025-01-31T14:05:09Z\0", 21),
    };
    const DateTime sentinel = DateTime::Utc(2001, 2, 3);
    for (const std::string& text : bad) {
        // Reset for each text, so that one parse writing to its output cannot hide behind another.
        DateTime t = sentinel;
        EXPECT_FALSE(DateTime::TryParse(text, t)) << '"' << text << '"';
        EXPECT_EQ(t, sentinel) << "left changed by \"" << text << '"';
    }
}

TEST(DateTimeTest, SpanComponentsTruncateTowardZero) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, ms;
    };
    // One constructor argument is ticks, three are hours, minutes and seconds, and four put days
    // first. All parts carry the sign of the span: -90 minutes is -1 hour and -30 minutes, not -2
    // hours and 30. One tick beyond -1 day still reads as -1 day, and 9999 ticks fall just short
    // of a millisecond, so they read as 0.
    const Case cases[] = {
        {TimeSpan(1, 2, 5, 0), 1, 2, 5, 0, 0},
        {TimeSpan(1, 0, 5, 0), 1, 0, 5, 0, 0},
        {TimeSpan(0, 59, 59), 0, 0, 59, 59, 0},
        {TimeSpan::FromHours(25), 1, 1, 0, 0, 0},
        {TimeSpan(23, 59, 0), 0, 23, 59, 0, 0},
        {TimeSpan(24, 0, 0), 1, 0, 0, 0, 0},
        {TimeSpan::FromMinutes(-90), 0, -1, -30, 0, 0},
        {TimeSpan::FromMinutes(-5), 0, 0, -5, 0, 0},
        {TimeSpan(-1, 0, 0, 0) - TimeSpan(1), -1, 0, 0, 0, 0},
        {TimeSpan::FromSeconds(1.2345), 0, 0, 0, 1, 234},
        {TimeSpan(9999), 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.Ticks());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.ms);
    }
    // The Total functions give the whole span in one unit, with a fraction: 1 day, 2 hours and 5
    // minutes are 26 and 5/60 hours, where Hours() gives just 2.
    EXPECT_DOUBLE_EQ(TimeSpan(1, 2, 5, 0).TotalHours(), 26.0 + 5.0 / 60);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(-90).TotalMinutes(), -90);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalSeconds(), 129600);
    // 0.1 has no exact binary form, yet the result must be exactly 1,000,000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
}

TEST(DateTimeTest, ArithmeticSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1e300), DateTime::MinValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), INT64_MAX);
    // NaN lies on neither side of the range, so it becomes zero and not a limit.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
    EXPECT_EQ((TimeSpan(INT64_MAX) + TimeSpan(1)).Ticks(), INT64_MAX);
    // The negative of INT64_MIN does not fit in 64 bits; plain negation would be undefined
    // behaviour, so the result is capped.
    EXPECT_EQ((-TimeSpan(INT64_MIN)).Ticks(), INT64_MAX);
    // Each argument fits an int, but the days alone come to about 1.9 * 10^21 ticks, far above the
    // 64-bit limit of about 9.2 * 10^18.
    EXPECT_EQ(TimeSpan(INT32_MAX, INT32_MAX, 0, 0).Ticks(), INT64_MAX);
}

TEST(DateTimeTest, CalendarFieldsAndPeriodArithmetic) {
    const DateTime t = DateTime::Utc(2025, 1, 31, 14, 5, 9, 1234567);
    EXPECT_EQ(t.Year(), 2025);
    EXPECT_EQ(t.Month(), 1);
    EXPECT_EQ(t.Day(), 31);
    EXPECT_EQ(t.Hour(), 14);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 123);
    // Days of the week count from Sunday as 0.
    EXPECT_EQ(t.DayOfWeek(), 5);                                   // a Friday
    EXPECT_EQ(DateTime::FromTicks(-1).DayOfWeek(), 3);             // 1969-12-31, a Wednesday
    EXPECT_EQ(t.Date(), DateTime::Utc(2025, 1, 31));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 14, 5, 9) + TimeSpan(1234567));
    EXPECT_EQ(t.AddDays(1).ToIsoString(), "2025-02-01T14:05:09.1234567Z");
    EXPECT_EQ(DateTime::Utc(2024, 12, 31, 23, 0, 0).AddHours(1), DateTime::Utc(2025, 1, 1));

    // A 15-minute period begun 10 and 20 minutes ago.
    const DateTime now = DateTime::Utc(2025, 6, 1, 12, 0, 0);
    const TimeSpan period(0, 15, 0);
    // Time left is the period less the time elapsed: 15 - 10 leaves 5 minutes, and 15 - 20 gives
    // -5. An overdue period shows as negative and is not cut to zero.
    EXPECT_EQ(period - (now - now.AddMinutes(-10)), TimeSpan::FromMinutes(5));
    EXPECT_EQ(period - (now - now.AddMinutes(-20)), TimeSpan::FromMinutes(-5));
}

TEST(DateTimeTest, InvalidCalendarLiteralLogsAndGivesTheEpoch) {
    LogCapture log;
    DateTime out = DateTime::Utc(2000, 1, 1);
    EXPECT_FALSE(DateTime::FromCalendar({2025, 2, 29, 0, 0, 0, 0}, out));
    EXPECT_EQ(out, DateTime::Utc(2000, 1, 1));
    // 2025 is not a leap year. FromCalendar reports that through its result and leaves the output
    // alone, while Utc has no way to report failure and so returns the epoch and logs. The single
    // error counted below comes from Utc.
    EXPECT_EQ(DateTime::Utc(2025, 2, 29), DateTime::UnixEpoch());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(DateTimeTest, ManualClockMovesOnlyWhenTold) {
    ManualWallClock clock(DateTime::Utc(2025, 1, 1));
    clock.Advance(TimeSpan(1, 0, 0));
    clock.AdvanceSeconds(0.5);
    EXPECT_EQ(clock.UtcNow().ToIsoString(), "2025-01-01T01:00:00.5000000Z");
    clock.SetUtc(DateTime::Utc(2030, 5, 5));
    EXPECT_EQ(clock.UtcNow(), DateTime::Utc(2030, 5, 5));
}

// Zones given as POSIX TZ rules, so no zone database is needed.
class LocalTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Remembers whether TZ existed at all, because an unset variable and an empty one are
        // different states to restore.
        hadTz_ = tz != nullptr;
        if (tz) savedTz_ = tz;
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", savedTz_.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps the zone it last read, so changing the variable has to be followed
        // by tzset.
        tzset();
        engine.reset();
    }
    static void Zone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

    std::unique_ptr<Engine> engine;

private:
    bool hadTz_ = false;
    std::string savedTz_;
};

TEST_F(LocalTimeTest, OffsetComesFromTheZoneRulesPlusTheExtraOffset) {
    const DateTime winter = DateTime::Utc(2025, 1, 15, 12, 0, 0);
    const DateTime summer = DateTime::Utc(2025, 7, 15, 12, 0, 0);

    Zone("UTC0");
    EXPECT_EQ(LocalTime::UtcOffset(winter), TimeSpan());

    // POSIX counts offsets west of Greenwich as positive, so -05:30 means five and a half hours
    // ahead of UTC.
    Zone("XST-05:30");
    EXPECT_EQ(LocalTime::UtcOffset(winter), TimeSpan(5, 30, 0));
    // A local time is a DateTime with shifted fields; its text still ends in Z although it no
    // longer names a UTC instant.
    EXPECT_EQ(LocalTime::FromUtc(winter).ToIsoString(), "2025-01-15T17:30:00.0000000Z");

    // Five hours behind UTC, with daylight saving from the second Sunday in March to the first
    // Sunday in November, hence -5 in January and -4 in July.
    Zone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(LocalTime::UtcOffset(winter), TimeSpan(-5, 0, 0));
    EXPECT_EQ(LocalTime::UtcOffset(summer), TimeSpan(-4, 0, 0));

    // The extra offset is added to the zone's own: -5 + 2 is -3, so 12:00 UTC reads as 9:00.
    LocalTime::SetExtraOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(LocalTime::UtcOffset(winter), TimeSpan(-3, 0, 0));
    EXPECT_EQ(LocalTime::FromUtc(winter).Hour(), 9);

    // A fixed zone takes the place of the TZ rules but not of the extra offset, so the sum is 1 +
    // 2 = 3 hours, in summer as well.
    LocalTime::SetFixedZone(TimeSpan(1, 0, 0));
    EXPECT_EQ(LocalTime::UtcOffset(summer), TimeSpan(3, 0, 0));

    const ManualWallClock clock(winter);
    EXPECT_EQ(clock.LocalNow(), winter + TimeSpan(3, 0, 0));
}

TEST_F(LocalTimeTest, EachNewEngineReadsTheSystemZone) {
    Zone("XST-05:30");
    const DateTime winter = DateTime::Utc(2025, 1, 15, 12, 0, 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(LocalTime::ExtraOffset(), TimeSpan()) << "round " << round;
        EXPECT_EQ(LocalTime::UtcOffset(winter), TimeSpan(5, 30, 0));
        LocalTime::SetExtraOffset(TimeSpan(2, 0, 0));
        LocalTime::SetFixedZone(TimeSpan(1, 0, 0));
        EXPECT_EQ(LocalTime::UtcOffset(winter), TimeSpan(3, 0, 0));
        engine.reset();
        // Both offsets went with the engine, which leaves the bare system zone.
        EXPECT_EQ(LocalTime::UtcOffset(winter), TimeSpan(5, 30, 0)) << "without an engine";
        engine = std::make_unique<Engine>();
    }
}

TEST_F(LocalTimeTest, ToUtcUndoesFromUtcAcrossDaylightSaving) {
    Zone("EST5EDT,M3.2.0,M11.1.0");
    LocalTime::SetExtraOffset(TimeSpan(0, 30, 0));
    // The first two lie deep in winter and summer, the others one hour after a clock change. 07:00
    // UTC on 2 November is 02:00 EST, just past the repeated hour, in which one local time stands
    // for two instants.
    for (DateTime utc : {DateTime::Utc(2025, 1, 15, 12, 0, 0), DateTime::Utc(2025, 7, 15, 3, 0, 0),
                         DateTime::Utc(2025, 3, 9, 8, 0, 0), DateTime::Utc(2025, 11, 2, 7, 0, 0)}) {
        EXPECT_EQ(LocalTime::ToUtc(LocalTime::FromUtc(utc)), utc) << utc.ToIsoString();
    }
    // 16:30 local on a summer day is 20:00 UTC with the half-hour extra.
    EXPECT_EQ(LocalTime::ToUtc(DateTime::Utc(2025, 7, 1, 16, 30, 0)), DateTime::Utc(2025, 7, 1, 20, 0, 0));
}

}  // namespace
}  // namespace ke
