/*
 * Does calendar and duration arithmetic on a single count of 100 ns ticks, starting at 0001-01-01
 * for dates. Constructors check their parts and turn them into ticks; the calendar getters split
 * the ticks back through SplitDate, and the Add methods end in a range-checked constructor.
 * Fractional amounts are first rounded to whole milliseconds. Conversions between local time and
 * UTC get their offsets from Clock, so they follow the manual clock's zone in tests.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Clock.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// Entry m is the number of days before month m + 1, so a month's length is days[m] - days[m - 1]:
// February is 59 - 31 = 28 here and 60 - 31 = 29 in the leap table.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Leap days make up the odd parts: 400 * 365 + 97, then 100 * 365 + 24 and 4 * 365 + 1 below.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
// Largest span in milliseconds that the double Add forms accept (days up to year 10000).
constexpr int64_t kMaxAddMillis = 3'652'059LL * 86'400'000LL;
// TimeSpan's range in milliseconds and seconds.
constexpr int64_t kMaxSpanMillis = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond;
// Integer division rounds toward zero, so multiplying either bound back into ticks cannot
// overflow.
constexpr int64_t kMinSpanMillis = std::numeric_limits<int64_t>::min() / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMaxSpanSeconds = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerSecond;
constexpr int64_t kMinSpanSeconds = std::numeric_limits<int64_t>::min() / TimeSpan::TicksPerSecond;

// The scale is the number of milliseconds in one unit. FromSeconds(1.0006) gives 1000.6, then
// 1001.1 with the half added, and is cut to 1001 ms.
TimeSpan SpanInterval(double value, int scale) {
    // NaN needs its own test: both range comparisons below are false for it, and casting it to an
    // integer is undefined.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan: the value is not a number");
    // Rounded to the nearest millisecond, halves away from zero, as the old runtime does.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (millis > static_cast<double>(kMaxSpanMillis) || millis < static_cast<double>(kMinSpanMillis))
        throw std::out_of_range("TimeSpan: the value is too large or too small");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("DateTime: year or month out of range");
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("DateTime: day out of range");
    // Counts the days before the date, with one leap day per 4 years, less the centuries, plus
    // every 400th year. For 2000-03-01, y is 1999 and n = 729635 + 499 - 19 + 4 + 60 = 730179.
    int64_t y = year - 1;
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

struct DateParts {
    int year, month, day, dayOfYear;
};

// Undoes DateToTicks by taking out whole 400, 100, 4 and 1-year blocks in turn, which leaves n as
// the zero-based day of the year. Ticks must not be negative.
DateParts SplitDate(int64_t ticks) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    // Day 146096 (0400-12-31) divides to 4 because the last century of a cycle is one day longer;
    // without the cap it would land in year 401.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    DateParts p{};
    p.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    p.dayOfYear = static_cast<int>(n) + 1;
    // The fourth year of a block is leap, except in a century's last block (y4 == 24), where only
    // the fourth century counts. 1900 has y100 == 2 and is common; 2000 has y100 == 3 and is leap.
    bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 gives a first guess that is never too late, as no month is longer than 31
    // days, and the loop moves it up. Day 59 of a common year starts at month 2, steps to 3 and
    // becomes 1 March.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m]) ++m;
    p.month = m;
    p.day = static_cast<int>(n) - days[m - 1] + 1;
    return p;
}

// Lets a zone shift near either end of the calendar stop at the limit, where the DateTime
// constructor would throw.
int64_t ClampTicks(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    return Clock::UtcOffsetAt(DateTime(ClampTicks(utcTicks), DateTimeKind::Utc)).Ticks();
}

// The offset that applies to a wall-clock reading. Near a change of the zone's offset a reading
// can be ambiguous (clocks turned back) or never happen (clocks turned forward); both take the
// smaller (standard time) offset, so a stored local reading always maps to the same instant.
int64_t OffsetTicksAtLocal(int64_t localTicks) {
    // The reading is not yet a UTC instant, so the offset is sampled at it and a day to each side,
    // to catch the offsets before and after a nearby change.
    const int64_t candidates[] = {
        OffsetTicksAtUtc(localTicks),
        OffsetTicksAtUtc(localTicks - TimeSpan::TicksPerDay),
        OffsetTicksAtUtc(localTicks + TimeSpan::TicksPerDay),
    };
    bool found = false;
    int64_t best = 0;
    for (int64_t offset : candidates) {
        // An offset fits only if the instant it leads to really has that offset. When clocks go
        // back from +2 to +1 at 01:00 UTC, 02:30 fits both (00:30 and 01:30 UTC), and +1 is kept.
        if (OffsetTicksAtUtc(localTicks - offset) != offset) continue;
        if (!found || offset < best) best = offset;
        found = true;
    }
    if (found) return best;
    // Reached when no candidate fits. If clocks go forward from +1 to +2 at 01:00 UTC, 02:30 never
    // occurs; +1 is taken and gives 01:30 UTC.
    int64_t smallest = candidates[0];
    for (int64_t offset : candidates) smallest = std::min(smallest, offset);
    return smallest;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TimeSpan

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widened before multiplying, since a large hour count times 3600 would overflow an int.
    int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
    if (total > kMaxSpanSeconds || total < kMinSpanSeconds) throw std::out_of_range("TimeSpan: too long");
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Parts may be negative or exceed their usual range; only the total is checked.
    int64_t total = (static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
                     static_cast<int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds;
    if (total > kMaxSpanMillis || total < kMinSpanMillis) throw std::out_of_range("TimeSpan: too long");
    ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double ms) { return SpanInterval(ms, 1); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanInterval(seconds, 1000); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanInterval(minutes, 60'000); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanInterval(hours, 3'600'000); }
TimeSpan TimeSpan::FromDays(double days) { return SpanInterval(days, 86'400'000); }

int TimeSpan::Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
// Remainders keep the sign of the span, so minus 90 minutes reads as Hours -1 and Minutes -30.
int TimeSpan::Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int TimeSpan::Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

// The totals multiply by the reciprocal, as the runtime does, so the last bit matches.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const {
    double ms = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    // The full tick range reaches a fraction past the last whole millisecond (922337203685477.58),
    // so the result is held to the same bounds SpanInterval uses.
    if (ms > static_cast<double>(kMaxSpanMillis)) return static_cast<double>(kMaxSpanMillis);
    if (ms < static_cast<double>(kMinSpanMillis)) return static_cast<double>(kMinSpanMillis);
    return ms;
}

std::string TimeSpan::ToString() const { return text::FormatTimeSpan(*this, "c"); }

// ---------------------------------------------------------------------------------------------
// DateTime

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("DateTime: time of day out of range");
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: millisecond out of range");
    // DateToTicks checks the year, month and day, so a bad date throws here after the time of day
    // has passed.
    ticks_ = DateToTicks(year, month, day) +
             (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond +
             static_cast<int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return Clock::UtcNow(); }
// Passes through ToLocalTime, so the offset is the one in force at this very instant.
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    // IsLeapYear also does the year check, and throws outside 1 to 9999.
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Each calendar getter splits the ticks afresh; code here that needs several parts calls SplitDate
// once, as AddMonths does.
int DateTime::Year() const { return SplitDate(ticks_).year; }
int DateTime::Month() const { return SplitDate(ticks_).month; }
int DateTime::Day() const { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks_).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
int DateTime::Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compared by subtraction, so that a huge argument is refused before the sum could overflow.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) throw std::out_of_range("DateTime: result out of range");
    return DateTime(ticks_ + ticks, kind_);
}

namespace {
int64_t RoundedMillis(double value, int scale) {
    // Rounded to the nearest millisecond, halves away from zero, as the old runtime does; NaN
    // fails the range test like any value out of range.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "in range" test so that NaN, for which comparisons are false, also
    // throws. The bound also keeps the callers' conversion to ticks within 64 bits.
    if (!(millis > -static_cast<double>(kMaxAddMillis) && millis < static_cast<double>(kMaxAddMillis)))
        throw std::out_of_range("DateTime: value to add out of range");
    return static_cast<int64_t>(millis);
}
} // namespace

// These forms lose anything finer than a millisecond, so AddMilliseconds(0.4) changes nothing;
// AddTicks is the exact one.
DateTime DateTime::AddMilliseconds(double ms) const { return AddTicks(RoundedMillis(ms, 1) * TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double s) const { return AddTicks(RoundedMillis(s, 1000) * TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddMinutes(double m) const { return AddTicks(RoundedMillis(m, 60'000) * TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddHours(double h) const { return AddTicks(RoundedMillis(h, 3'600'000) * TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddDays(double d) const { return AddTicks(RoundedMillis(d, 86'400'000) * TimeSpan::TicksPerMillisecond); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("DateTime: months out of range");
    DateParts p = SplitDate(ticks_);
    // Zero-based month counted from January of the current year; it may be negative or run past
    // 11.
    int i = p.month - 1 + months;
    int year = p.year;
    if (i >= 0) {
        year += i / 12;
        i %= 12;
    } else {
        // Division rounds toward zero, so the 11 is taken off to round down instead. March less 3
        // months gives i = -1: the year drops by 1 and i becomes 11, December. At i = -12 the year
        // also drops by 1 and i becomes 0, January.
        year += (i - 11) / 12;
        i = 11 + (i + 1) % 12;
    }
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: result out of range");
    int month = i + 1;
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February. Going back a month does not restore the 31st.
    int day = std::min(p.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("DateTime: years out of range");
    // The check above keeps the product within the limit of AddMonths. 29 February moved to a
    // common year becomes the 28th.
    return AddMonths(years * 12);
}

// An unspecified kind is read as local time here but as UTC by ToLocalTime, so such a value is
// shifted by either call.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_ - OffsetTicksAtLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + OffsetTicksAtUtc(ticks_)), DateTimeKind::Local);
}

int64_t DateTime::ToFileTimeUtc() const {
    // An unspecified value is taken as UTC here (only ToFileTime treats it as local).
    int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // File times count the same 100 ns ticks from a later epoch, so only the start moves; earlier
    // dates cannot be expressed and throw.
    ticks -= FileTimeEpochTicks;
    if (ticks < 0) throw std::out_of_range("DateTime: not representable as a file time");
    return ticks;
}

// The conversion comes first so that an unspecified value is read as local; its result is marked
// Utc, and ToFileTimeUtc then does not shift it again.
int64_t DateTime::ToFileTime() const { return ToUniversalTime().ToFileTimeUtc(); }

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
    // The upper bound is tested before the epoch is added, so the sum cannot overflow.
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeEpochTicks) throw std::out_of_range("DateTime: file time out of range");
    return DateTime(fileTime + FileTimeEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromFileTime(int64_t fileTime) { return FromFileTimeUtc(fileTime).ToLocalTime(); }

TimeSpan DateTime::LocalOffset() const {
    switch (kind_) {
    case DateTimeKind::Utc: return TimeSpan();
    // Covers local and unspecified values, both read as wall-clock time.
    default: return TimeSpan(OffsetTicksAtLocal(ticks_));
    }
}

std::string DateTime::ToString() const { return text::FormatDateTime(*this, "o"); }

} // namespace engine
