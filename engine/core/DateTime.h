#pragma once
// Instants and spans in 100-ns ticks. A DateTime is a UTC instant counted from
// the Unix epoch, limited to the years 1..9999 so that it always prints as a
// four-digit year. Arithmetic saturates instead of overflowing: saved stamps
// come from players' devices and may be anything.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ke {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick; NaN gives zero, out-of-range values saturate.
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero and carry the span's sign:
    // 1 day 2 h 5 min has Days 1, Hours 2, Minutes 5; -90 min has Hours -1, Minutes -30.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / kTicksPerMillisecond) % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    TimeSpan Duration() const;  // absolute value
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan o) const;
    TimeSpan operator-(TimeSpan o) const;
    TimeSpan operator*(double factor) const;
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

struct CalendarTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks below one second, 0..9999999
};

class DateTime {
public:
    static constexpr int64_t kMinTicks = -621'355'968'000'000'000;   // 0001-01-01T00:00:00Z
    static constexpr int64_t kMaxTicks = 2'534'023'007'999'999'999;  // 9999-12-31T23:59:59.9999999Z

    constexpr DateTime() = default;  // the Unix epoch
    static constexpr DateTime FromTicks(int64_t ticks) {
        return DateTime(ticks < kMinTicks ? kMinTicks : ticks > kMaxTicks ? kMaxTicks : ticks);
    }
    static constexpr DateTime UnixEpoch() { return DateTime(); }
    static constexpr DateTime MinValue() { return DateTime(kMinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    // False when a field is out of range (month 13, 30 February, hour 24, ...).
    static bool FromCalendar(const CalendarTime& c, DateTime& out);
    // For literals in code and tests; an invalid date logs an error and gives the epoch.
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int64_t fraction = 0);

    constexpr int64_t Ticks() const { return ticks_; }
    CalendarTime Calendar() const;
    int Year() const { return Calendar().year; }
    int Month() const { return Calendar().month; }
    int Day() const { return Calendar().day; }
    int Hour() const { return Calendar().hour; }
    int Minute() const { return Calendar().minute; }
    int Second() const { return Calendar().second; }
    int Millisecond() const { return static_cast<int>(Calendar().fraction / TimeSpan::kTicksPerMillisecond); }
    int DayOfWeek() const;  // 0 = Sunday
    DateTime Date() const;  // midnight of the same day
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double s) const { return *this + TimeSpan::FromSeconds(s); }
    DateTime AddMinutes(double m) const { return *this + TimeSpan::FromMinutes(m); }
    DateTime AddHours(double h) const { return *this + TimeSpan::FromHours(h); }
    DateTime AddDays(double d) const { return *this + TimeSpan::FromDays(d); }

    DateTime operator+(TimeSpan s) const;
    DateTime operator-(TimeSpan s) const;
    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }  // cannot overflow in range
    DateTime& operator+=(TimeSpan s) { return *this = *this + s; }
    DateTime& operator-=(TimeSpan s) { return *this = *this - s; }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-ddTHH:mm:ss.fffffffZ", e.g. 2025-01-31T14:05:09.1234567Z.
    std::string ToIsoString() const;
    // Strict: yyyy-MM-ddTHH:mm:ss, then optionally 1 to 7 fractional digits, then
    // Z, an offset +hh:mm / -hh:mm (converted to UTC) or nothing (read as UTC).
    // Anything else, including surrounding spaces, gives false and leaves out alone.
    static bool TryParse(std::string_view text, DateTime& out);

private:
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

// Local wall-clock readings: the zone's offset from localtime_r (so daylight
// saving follows the system's rules) plus an extra offset that tests set. A local
// reading is held in a DateTime whose calendar fields are the local ones. The
// settings belong to the current engine: a new engine reads the system zone.
class LocalTime {
public:
    static TimeSpan UtcOffset(DateTime utc);
    static DateTime FromUtc(DateTime utc);
    // Inverse of FromUtc; a local time that a clock change skips or repeats maps
    // to one of the instants next to it.
    static DateTime ToUtc(DateTime local);

    static void SetExtraOffset(TimeSpan offset);
    static TimeSpan ExtraOffset();
    // Replaces the system zone by a fixed offset (nullopt: back to the system zone).
    static void SetFixedZone(std::optional<TimeSpan> offset);
};

}  // namespace ke
