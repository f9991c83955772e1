/*
 * Converts between 100-ns tick counts, calendar fields, ISO text and local wall-clock time.
 * Calendar values and parsed text pass through one range check in FromCalendar and become a day
 * number plus a time of day. The reverse path floors ticks to a day number first, so instants
 * before 1970 split correctly as well. Span arithmetic runs on saturating helpers, and adding a
 * span to a DateTime also clamps the result to its year range. Local time adds a zone offset and
 * an extra offset kept in a system of the current engine: reads work without an engine, changes do
 * not.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace ke {
namespace {

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

// A sum overflows only when both operands have the same sign, so the sign of b alone tells which
// limit was passed.
int64_t SatAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kI64Max : kI64Min;
    return r;
}

// Neither operand can be zero when the product overflows, so comparing their signs is enough to
// pick the limit.
int64_t SatMul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? kI64Min : kI64Max;
    return r;
}

int64_t TicksFromDouble(double ticks) {
    // Casting NaN or an out-of-range double to int64_t is undefined behaviour, so those cases must
    // be settled before the cast at the end.
    if (std::isnan(ticks)) return 0;
    ticks = std::round(ticks);
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (ticks >= 9223372036854775808.0) return kI64Max;
    if (ticks <= -9223372036854775808.0) return kI64Min;
    return static_cast<int64_t>(ticks);
}

// Rounds toward minus infinity, where C++ division truncates toward zero. With b one day, tick -1
// gives q 0 and remainder -1, so q becomes -1: the last tick of 1969 belongs to day -1, not day 0.
// b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12 because it indexes the table; FromCalendar checks the month before it calls
// this.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && IsLeap(y)) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (400-year eras of 146097 days).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months of the previous year, so a leap day comes last in the
    // shifted year and one formula covers all month starts.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the shifted year, 0 for 1 March. For 1970-01-01, y is 1969, era 4 and yoe 369; doy is
    // 1532 / 5 = 306, doe is 135080, and 4 * 146097 + 135080 - 719468 gives day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil. Day 0 becomes 719468, so era is 4, doe 135080, yoe 369, doy 306 and mp
// 10, which gives day 1, month 1 and, with the January carry, year 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The correction terms take out the leap days passed so far, so dividing by 365 cannot run
    // into the next year on the last day of a leap year or era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Each product and each sum saturates on its own: an int of days can exceed the tick range, which
// ends near 10.7 million days.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    int64_t t = SatMul(days, kTicksPerDay);
    t = SatAdd(t, SatMul(hours, kTicksPerHour));
    t = SatAdd(t, SatMul(minutes, kTicksPerMinute));
    t = SatAdd(t, SatMul(seconds, kTicksPerSecond));
    ticks_ = SatAdd(t, SatMul(milliseconds, kTicksPerMillisecond));
}

TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(TicksFromDouble(ms * kTicksPerMillisecond)); }
TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(TicksFromDouble(s * kTicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double m) { return TimeSpan(TicksFromDouble(m * kTicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double h) { return TimeSpan(TicksFromDouble(h * kTicksPerHour)); }
TimeSpan TimeSpan::FromDays(double d) { return TimeSpan(TicksFromDouble(d * kTicksPerDay)); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }
// The lowest tick count has no positive counterpart, so it negates to the highest; Duration
// therefore never returns a negative span.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == kI64Min ? kI64Max : -ticks_); }
TimeSpan TimeSpan::operator+(TimeSpan o) const { return TimeSpan(SatAdd(ticks_, o.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan o) const { return *this + (-o); }
TimeSpan TimeSpan::operator*(double f) const { return TimeSpan(TicksFromDouble(static_cast<double>(ticks_) * f)); }

// ---- DateTime ----

bool DateTime::FromCalendar(const CalendarTime& c, DateTime& out) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12) return false;
    if (c.day < 1 || c.day > DaysInMonth(c.year, c.month)) return false;
    if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59) return false;
    if (c.fraction < 0 || c.fraction >= TimeSpan::kTicksPerSecond) return false;
    const int64_t days = DaysFromCivil(c.year, c.month, c.day);
    const int64_t secs = (int64_t{c.hour} * 60 + c.minute) * 60 + c.second;
    // The checked year keeps this inside kMinTicks..kMaxTicks, so the unclamped constructor is
    // enough.
    out = DateTime(days * TimeSpan::kTicksPerDay + secs * TimeSpan::kTicksPerSecond + c.fraction);
    return true;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second, int64_t fraction) {
    DateTime d;
    if (!FromCalendar({year, month, day, hour, minute, second, fraction}, d)) {
        Log::Error("Invalid date {:04}-{:02}-{:02} {:02}:{:02}:{:02}; using the epoch", year, month, day, hour,
                   minute, second);
        return DateTime();
    }
    return d;
}

CalendarTime DateTime::Calendar() const {
    CalendarTime c;
    const int64_t days = FloorDiv(ticks_, TimeSpan::kTicksPerDay);
    // Because days was floored, rest is never negative: tick -1 is day -1 with 23:59:59.9999999
    // left over.
    int64_t rest = ticks_ - days * TimeSpan::kTicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / TimeSpan::kTicksPerHour);
    rest %= TimeSpan::kTicksPerHour;
    c.minute = static_cast<int>(rest / TimeSpan::kTicksPerMinute);
    rest %= TimeSpan::kTicksPerMinute;
    c.second = static_cast<int>(rest / TimeSpan::kTicksPerSecond);
    c.fraction = rest % TimeSpan::kTicksPerSecond;
    return c;
}

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t days = FloorDiv(ticks_, TimeSpan::kTicksPerDay);
    // days % 7 can be as low as -6, hence the + 7. Day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(ticks_, TimeSpan::kTicksPerDay) * TimeSpan::kTicksPerDay); }

TimeSpan DateTime::TimeOfDay() const { return *this - Date(); }

// Two limits apply in turn: SatAdd stops at the int64_t range, then FromTicks clamps to the years
// 1..9999.
DateTime DateTime::operator+(TimeSpan s) const { return FromTicks(SatAdd(ticks_, s.Ticks())); }
DateTime DateTime::operator-(TimeSpan s) const { return *this + (-s); }

std::string DateTime::ToIsoString() const {
    const CalendarTime c = Calendar();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", c.year, c.month, c.day, c.hour, c.minute,
                       c.second, c.fraction);
}

namespace {

// Reads exactly n decimal digits at pos.
bool Digits(std::string_view s, size_t& pos, size_t n, int& value) {
    // pos and value change only on success.
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
        const char ch = s[pos + i];
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    value = v;
    pos += n;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char ch) {
    if (pos >= s.size() || s[pos] != ch) return false;
    ++pos;
    return true;
}

}  // namespace

bool DateTime::TryParse(std::string_view s, DateTime& out) {
    CalendarTime c;
    size_t p = 0;
    if (!Digits(s, p, 4, c.year) || !Expect(s, p, '-') || !Digits(s, p, 2, c.month) || !Expect(s, p, '-') ||
        !Digits(s, p, 2, c.day) || !Expect(s, p, 'T') || !Digits(s, p, 2, c.hour) || !Expect(s, p, ':') ||
        !Digits(s, p, 2, c.minute) || !Expect(s, p, ':') || !Digits(s, p, 2, c.second))
        return false;
    if (p < s.size() && s[p] == '.') {
        ++p;
        int count = 0;
        int64_t frac = 0;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            if (++count > 7) return false;
            frac = frac * 10 + (s[p] - '0');
            ++p;
        }
        if (count == 0) return false;
        // Scales the digits read to whole ticks: ".5" reads as 5 and is padded six times to
        // 5000000.
        for (int i = count; i < 7; ++i) frac *= 10;
        c.fraction = frac;
    }
    int64_t offsetTicks = 0;
    if (p < s.size()) {
        const char z = s[p];
        if (z == 'Z') {
            ++p;
        } else if (z == '+' || z == '-') {
            ++p;
            int oh = 0, om = 0;
            if (!Digits(s, p, 2, oh) || !Expect(s, p, ':') || !Digits(s, p, 2, om)) return false;
            if (oh > 14 || om > 59 || (oh == 14 && om != 0)) return false;
            offsetTicks = (int64_t{oh} * TimeSpan::kTicksPerHour + int64_t{om} * TimeSpan::kTicksPerMinute) *
                          (z == '-' ? -1 : 1);
        } else {
            return false;
        }
    }
    // Rejects trailing text, such as anything after the Z.
    if (p != s.size()) return false;
    DateTime local;
    if (!FromCalendar(c, local)) return false;
    // The text gives local time, so the offset is subtracted: 12:00+02:00 becomes 10:00Z. Near
    // year 1 or 9999 this can leave the valid range, so the result is checked again before out is
    // written.
    const int64_t utc = local.ticks_ - offsetTicks;
    if (utc < kMinTicks || utc > kMaxTicks) return false;
    out = DateTime(utc);
    return true;
}

// ---- LocalTime ----

namespace {

// One engine's zone settings: a new engine reads the system zone with no extra offset.
struct LocalState final : EngineSystem {
    TimeSpan extra;
    // When set, replaces the zone lookup only; extra is still added on top.
    std::optional<TimeSpan> fixed;
};

// Reads without an engine see the system zone; changes need one.
const LocalState& Local() {
    static const LocalState kSystemZone;
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<LocalState>() : kSystemZone;
}

// Engine::Current aborts the process when no engine is live, so setters must not run before one
// exists.
LocalState& EngineLocal() { return Engine::Current().GetSystem<LocalState>(); }

TimeSpan ZoneOffset(DateTime utc) {
    if (Local().fixed) return *Local().fixed;
    const time_t t = static_cast<time_t>(FloorDiv(utc.Ticks(), TimeSpan::kTicksPerSecond));
    // localtime_r need not re-read TZ; tzset does, and returns at once when it is unchanged.
    tzset();
    std::tm tm{};
    // A time the C library cannot convert is treated as UTC.
    if (!localtime_r(&t, &tm)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

}  // namespace

TimeSpan LocalTime::UtcOffset(DateTime utc) { return ZoneOffset(utc) + Local().extra; }

DateTime LocalTime::FromUtc(DateTime utc) { return utc + UtcOffset(utc); }

DateTime LocalTime::ToUtc(DateTime local) {
    // The zone lookup knows nothing of the extra offset, so it comes off first.
    const DateTime zoneLocal = local - Local().extra;
    // The offset at the guess, then at the corrected instant: exact except inside a
    // skipped or repeated hour.
    const DateTime guess = zoneLocal - ZoneOffset(zoneLocal);
    // One lookup is not enough near a clock change. Say the zone goes from +1 to +2 at 01:00Z:
    // local 01:30 looked up as if it were UTC gives +2 and a guess of 23:30Z, where the offset is
    // +1, so the result is the correct 00:30Z.
    return zoneLocal - ZoneOffset(guess);
}

void LocalTime::SetExtraOffset(TimeSpan offset) { EngineLocal().extra = offset; }
TimeSpan LocalTime::ExtraOffset() { return Local().extra; }
void LocalTime::SetFixedZone(std::optional<TimeSpan> offset) { EngineLocal().fixed = offset; }

}  // namespace ke
