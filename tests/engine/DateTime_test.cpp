/*
 * Checks date and time-span arithmetic in ticks of 100 ns: calendar parts, rounding, range errors,
 * conversions between UTC and local time, file times and text. Equality of dates ignores their
 * kind, so tests that care about the kind check it separately. Tests that need the current time or
 * a zone offset use a fixture that sets the engine's shared clock by hand and gives it back
 * afterwards. The last test instead runs on the system clock with the process's TZ variable
 * changed, and must restore that variable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Clock.h"
#include "engine/DateTime.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

// Lets expected values be written in milliseconds: 1001 * kMs is 10,010,000 ticks.
constexpr int64_t kMs = TimeSpan::TicksPerMillisecond;

// The manual clock at 2026-01-01 12:00 UTC with the zone two hours ahead.
class DateTimeClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::UseManual(DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
        engine::Clock::SetZoneOffset(TimeSpan(2, 0, 0));
    }
    // The clock is shared by the whole process, so a manual clock left in place would carry over
    // into later tests.
    void TearDown() override { engine::Clock::UseSystem(); }
};

} // namespace

TEST(DateTime, KnownInstantsHaveTheRuntimeTicks) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1601, 1, 1).Ticks(), DateTime::FileTimeEpochTicks);
    // The constructor goes no finer than milliseconds, so the last instant of the range lies 9999
    // ticks after the latest value it can build.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 45).Ticks(), 638452444290450000LL);
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
}

TEST(DateTime, CalendarPartsRoundTripOverTheWholeRange) {
    // Every 97th day from 0001-01-01 to 9999-12-31, plus the days around the cycle edges.
    const int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
    // Takes a day number apart into calendar parts and builds it again. The five hours show that
    // the time of day does not disturb the date. A failed ASSERT leaves just this call, so the
    // remaining days are still checked.
    auto check = [](int64_t dayNumber) {
        DateTime d(dayNumber * TimeSpan::TicksPerDay + 5 * TimeSpan::TicksPerHour);
        DateTime rebuilt(d.Year(), d.Month(), d.Day(), d.Hour(), 0, 0, 0);
        ASSERT_EQ(rebuilt.Ticks(), d.Ticks()) << dayNumber;
        ASSERT_EQ(d.DayOfYear(), (d - DateTime(d.Year(), 1, 1)).Days() + 1 + 0 * d.Hour()) << dayNumber;
    };
    for (int64_t day = 0; day <= lastDay; day += 97) check(day);
    // The pairs are the last day of a leap cycle and the first day after it. Four years have 1461
    // days, so day 1460 is 31 December of year 4 and day 1461 is 1 January of year 5; 36524 days
    // make the first century and 146097 make 400 years. A wrong division shows up on these days
    // first.
    for (int64_t edge : {int64_t{146096}, int64_t{146097}, int64_t{36523}, int64_t{36524}, int64_t{1460}, int64_t{1461}, lastDay})
        check(edge);

    DateTime leapDay(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.Hour(), 23);
    EXPECT_EQ(leapDay.Minute(), 59);
    EXPECT_EQ(leapDay.Second(), 59);
    EXPECT_EQ(leapDay.Millisecond(), 999);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    // Day 0 is a Monday, which anchors the weekday calculation for the other days.
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leapDay.TimeOfDay(), TimeSpan(0, 23, 59, 59, 999));
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
    };
    // Years divisible by 100 are leap years just when 400 divides them too, hence 2000 but not
    // 1900 or 2100.
    for (Case c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true}, Case{2100, false}, Case{1, false}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

// Each value lies just outside its field's range, and the constructor has to throw instead of
// carrying over: 24:00 does not become the next day, and 29 February 2023 does not become 1 March.
TEST(DateTime, InvalidDatesAreRangeErrors) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

// The double forms round to a whole millisecond with halves going away from zero: 1.0005 s is
// 1000.5 ms and gives 1001, -1.0005 s gives -1001, and 1.0004 s gives 1000. AddTicks and the
// TimeSpan operators take exact ticks and do not round.
TEST(DateTime, DoubleAddsRoundToTheMillisecond) {
    const DateTime base(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    struct Case {
        DateTime actual;
        int64_t expectedTicks;
    };
    const Case cases[] = {
        {base.AddSeconds(1.0004), 1000 * kMs},
        {base.AddSeconds(1.0005), 1001 * kMs},
        {base.AddSeconds(-1.0005), -1001 * kMs},
        {base.AddMilliseconds(0.4), 0},
        {base.AddMilliseconds(0.5), 1 * kMs},
        {base.AddMilliseconds(-0.5), -1 * kMs},
        {base.AddMinutes(1.5), 90'000 * kMs},
        {base.AddHours(-0.25), -900'000 * kMs},
        {base.AddDays(1.5), 36 * TimeSpan::TicksPerHour},
        {base.AddDays(1.0 / 3.0), 28'800'000 * kMs},  // 8 h, rounded from 28799999.99...
        {base.AddTicks(7), 7},
        {base + TimeSpan(3), 3},
        {base - TimeSpan(3), -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.Ticks() - base.Ticks(), c.expectedTicks);
        EXPECT_EQ(c.actual.Kind(), DateTimeKind::Utc);
    }
    // The two dates differ in kind, UTC and unspecified; subtraction works on the ticks alone and
    // gives exactly one day.
    EXPECT_EQ(base - DateTime(2023, 12, 31), TimeSpan(1, 0, 0, 0));
}

TEST(DateTime, AddsBeyondTheRangeThrow) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
    // -0.001 s is one whole millisecond, so it survives the rounding and falls below tick 0.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-0.001), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddDays(1e10), std::out_of_range);
    // Infinity and NaN have no tick count and must be caught before a conversion to an integer.
    // Here NaN is a range error, while TimeSpan::FromSeconds reports it as an invalid argument.
    EXPECT_THROW(DateTime::MinValue().AddDays(std::numeric_limits<double>::infinity()), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddMonths(1), std::out_of_range);
    // 120001 months are 10,000 years and one month, more than the calendar's 9,999 years can hold.
    EXPECT_THROW(DateTime::MinValue().AddMonths(120001), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddYears(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddYears(10001), std::out_of_range);
    EXPECT_NO_THROW(DateTime::MinValue().AddMilliseconds(0.4));  // rounds to nothing
}

TEST(DateTime, MonthsClampTheDayAndKeepTimeAndKind) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // A day the target month lacks becomes that month's last day: 31 January plus one month is 29
    // February in 2024 and 28 February in 2023. Negative counts must borrow from the year: January
    // 2024 less 13 months is December 2022.
    const Case cases[] = {
        {DateTime(2024, 1, 31, 10, 30, 0), 1, DateTime(2024, 2, 29, 10, 30, 0)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
        {DateTime(2024, 1, 15), 24, DateTime(2026, 1, 15)},
        {DateTime(2024, 5, 31), 0, DateTime(2024, 5, 31)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " + " << c.months;
    }
    DateTime local(2024, 2, 29, 8, 0, 0, 0, DateTimeKind::Local);
    // The next year has no 29 February, so the day drops to the 28th; four years on it exists
    // again and is kept.
    EXPECT_EQ(local.AddYears(1), DateTime(2025, 2, 28, 8, 0, 0));
    EXPECT_EQ(local.AddYears(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.AddYears(4), DateTime(2028, 2, 29, 8, 0, 0));
}

TEST(DateTime, ComparisonLooksAtTicksOnly) {
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(4, DateTimeKind::Utc), DateTime(5, DateTimeKind::Unspecified));
    EXPECT_EQ(DateTime::SpecifyKind(DateTime(9), DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(TimeSpan, ComponentsAndTotals) {
    // Five arguments are days, hours, minutes, seconds and milliseconds; three are hours, minutes
    // and seconds; a single one is a tick count.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // Negative spans have negative components, as the runtime gives them.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalHours(), 0.025);
    // This comparison is exact, so the expected value is a product with 1/10,000,000; dividing by
    // 10,000,000 could round to a different last bit.
    EXPECT_EQ(TimeSpan(15).TotalSeconds(), 15 * (1.0 / 10'000'000));
    EXPECT_EQ(TimeSpan(15).TotalMilliseconds(), 0.0015);
    // The largest tick count is 922337203685477.5807 ms, and the expected total ends at the whole
    // millisecond. Doubles of this size still hold eighths, so the fraction is dropped on purpose
    // and not lost to precision.
    EXPECT_EQ(TimeSpan(std::numeric_limits<int64_t>::max()).TotalMilliseconds(), 922337203685477.0);
    // Parts larger than their unit carry over: 1500 ms equals 1.5 s, and 25 hours below count as
    // one day.
    EXPECT_EQ(TimeSpan(0, 0, 0, 0, 1500), TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
}

TEST(TimeSpan, DoubleFormsRoundToTheMillisecond) {
    struct Case {
        TimeSpan actual;
        int64_t expectedTicks;
    };
    // Same rounding as for dates: halves go away from zero, so 0.5 ms becomes 1 and 0.4 ms becomes
    // 0. A third of an hour has no exact double, but rounding brings it to 1,200,000 ms.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.0005), 1001 * kMs},
        {TimeSpan::FromSeconds(1.0004), 1000 * kMs},
        {TimeSpan::FromSeconds(-1.0005), -1001 * kMs},
        {TimeSpan::FromMilliseconds(0.5), 1 * kMs},
        {TimeSpan::FromMilliseconds(0.4), 0},
        {TimeSpan::FromMinutes(0.5), 30'000 * kMs},
        {TimeSpan::FromHours(1.0 / 3.0), 1'200'000 * kMs},
        {TimeSpan::FromDays(-0.5), -43'200'000 * kMs},
        {TimeSpan::FromSeconds(0), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual.Ticks(), c.expectedTicks);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromMilliseconds(-1e300), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
    // The parts fit an int but their sum in ticks does not fit 64 bits, so the overflow must be
    // noticed instead of wrapping round to a plausible span.
    EXPECT_THROW(TimeSpan(INT_MAX, INT_MAX, INT_MAX), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT_MAX, 0, 0, 0, 0), std::out_of_range);
}

TEST_F(DateTimeClockTest, NowComesFromTheEngineClock) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 14, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // Eleven hours on, it is 23:00 UTC and 01:00 local time on 2 January, so the two calendars
    // disagree about the date.
    engine::Clock::Advance(11 * 3600.0);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 2));  // local midnight passed, UTC did not
    EXPECT_EQ(DateTime::UtcNow().Date(), DateTime(2026, 1, 1));
}

TEST_F(DateTimeClockTest, KindConversionsUseTheZoneOffset) {
    const DateTime utc(2024, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 6, 1, 10, 0, 0, 0, DateTimeKind::Local);
    const DateTime plain(2024, 6, 1, 10, 0, 0, 0, DateTimeKind::Unspecified);
    // With the zone two hours ahead, 10:00 UTC reads 12:00 local, and 10:00 local is 08:00 UTC. A
    // value already of the wanted kind comes back unchanged.
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 6, 1, 8, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    // An unmarked value is local time to ToUniversalTime and UTC to ToLocalTime.
    EXPECT_EQ(plain.ToUniversalTime(), DateTime(2024, 6, 1, 8, 0, 0));
    EXPECT_EQ(plain.ToLocalTime(), DateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(local.LocalOffset(), TimeSpan(2, 0, 0));
    // A UTC value has no offset, whatever the zone of the clock.
    EXPECT_EQ(utc.LocalOffset(), TimeSpan());
    // Conversions past the ends of the range stop at the ends.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    // Although the ticks stopped at the end of the range, the result is still marked as local.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeClockTest, FileTimes) {
    EXPECT_EQ(DateTime::FromFileTimeUtc(0), DateTime(1601, 1, 1));
    EXPECT_EQ(DateTime::FromFileTimeUtc(0).Kind(), DateTimeKind::Utc);
    const DateTime utc(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc);
    const int64_t fileTime = utc.ToFileTimeUtc();
    // A file time counts ticks from 1601 instead of year 1: 638452444290450000 less
    // 504911232000000000, the ticks at 1601-01-01.
    EXPECT_EQ(fileTime, 133541212290450000LL);
    EXPECT_EQ(DateTime::FromFileTimeUtc(fileTime), utc);
    EXPECT_EQ(utc.ToFileTime(), fileTime);
    // FromFileTime gives local time; the instant is the same.
    DateTime local = DateTime::FromFileTime(fileTime);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The reading is two hours later than the UTC one, and both turn back into the same file time
    // below.
    EXPECT_EQ(local, DateTime(2024, 3, 5, 16, 7, 9, 45));
    EXPECT_EQ(local.ToFileTimeUtc(), fileTime);
    EXPECT_EQ(local.ToFileTime(), fileTime);
    // An unmarked value is UTC to ToFileTimeUtc but local to ToFileTime.
    const DateTime plain = DateTime::SpecifyKind(utc, DateTimeKind::Unspecified);
    EXPECT_EQ(plain.ToFileTimeUtc(), fileTime);
    // Read as local, 14:07 is 12:07 UTC, which makes the file time two hours smaller.
    EXPECT_EQ(plain.ToFileTime(), fileTime - 2 * TimeSpan::TicksPerHour);

    EXPECT_THROW(DateTime(1600, 12, 31).ToFileTimeUtc(), std::out_of_range);
    EXPECT_THROW(DateTime::FromFileTimeUtc(-1), std::out_of_range);
    // The largest file time is the one that lands on MaxTicks once the 1601 offset is added. One
    // tick more is refused, and the next line shows that the limit itself is accepted.
    EXPECT_THROW(DateTime::FromFileTimeUtc(DateTime::MaxTicks - DateTime::FileTimeEpochTicks + 1), std::out_of_range);
    EXPECT_NO_THROW(DateTime::FromFileTimeUtc(DateTime::MaxTicks - DateTime::FileTimeEpochTicks));
}

TEST_F(DateTimeClockTest, RoundTripText) {
    const DateTime utc(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc);
    // The fraction has seven digits, one for each decimal place down to a tick, so 45 ms is
    // written 0450000. The ending carries the kind: Z for UTC, the offset for local, nothing for
    // unspecified.
    EXPECT_EQ(utc.ToString(), "2024-03-05T14:07:09.0450000Z");
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).ToString(), "2024-03-05T14:07:09.0450000+02:00");
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToString(), "2024-03-05T14:07:09.0450000");
}

// The wall clock of a real zone with summer time: a reading that never happened (clocks turned
// forward) or happened twice (turned back) takes the standard offset.
TEST(DateTimeZone, ChangesOfTheZoneOffsetTakeStandardTime) {
    const char* previous = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer getenv returned. An empty
    // optional remembers that the variable was not set, which differs from being set to "".
    std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("TZ", "Europe/Berlin", 1);
    // The C library keeps its own zone data, and tzset makes it read the changed TZ.
    tzset();
    engine::Clock::UseSystem();
    struct Case {
        DateTime local;
        DateTime expectedUtc;
    };
    // Berlin is one hour ahead of UTC in winter and two in summer. On 31 March, 02:30 is skipped
    // and takes one hour, giving 01:30 UTC, the same instant as 03:30 summer time. On 27 October,
    // 02:30 could be 00:30 or 01:30 UTC, and the standard offset picks 01:30. An hour earlier,
    // 01:30 is still summer time and falls on the previous UTC day.
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Local), DateTime(2024, 1, 15, 11, 0, 0)},
        {DateTime(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local), DateTime(2024, 7, 1, 10, 0, 0)},
        {DateTime(2024, 3, 31, 2, 30, 0, 0, DateTimeKind::Local), DateTime(2024, 3, 31, 1, 30, 0)},   // never shown
        {DateTime(2024, 3, 31, 3, 30, 0, 0, DateTimeKind::Local), DateTime(2024, 3, 31, 1, 30, 0)},
        {DateTime(2024, 10, 27, 2, 30, 0, 0, DateTimeKind::Local), DateTime(2024, 10, 27, 1, 30, 0)}, // shown twice
        {DateTime(2024, 10, 27, 1, 30, 0, 0, DateTimeKind::Local), DateTime(2024, 10, 26, 23, 30, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.local.ToUniversalTime(), c.expectedUtc) << c.local.ToString();
    }
    EXPECT_EQ(DateTime(2024, 7, 1, 10, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 7, 1, 12, 0, 0));
    // TZ belongs to the whole process, so later tests would otherwise run in Berlin time. The
    // checks above are EXPECTs, so a failed one does not skip this step; an ASSERT would return
    // before it.
    if (saved) setenv("TZ", saved->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
