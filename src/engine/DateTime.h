#pragma once
// Instants with 100-ns ticks since 0001-01-01T00:00:00 and a kind (UTC, local, unspecified),
// plus spans of ticks. The stored forms of the game (file times, Unix seconds, ticks) all pass
// through here, so the arithmetic is exact integer arithmetic on ticks.
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to the nearest millisecond, the precision stored spans have.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return ticks_; }
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "c" form: [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01T00:00:00 and of 1601-01-01T00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside [MinTicks, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for an invalid calendar date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // Read through the engine clock, which tests replace.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Throw std::out_of_range when the result leaves the range. The double forms round to the
    // nearest millisecond, the precision stored times have.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // A local or unspecified value is taken as local wall-clock time (the clock's zone offset).
    DateTime ToUniversalTime() const;
    // A UTC or unspecified value is taken as UTC.
    DateTime ToLocalTime() const;
    // Offset of this value's wall clock from UTC: zero for a UTC value, the zone offset at that
    // wall-clock reading for a local or unspecified one.
    TimeSpan LocalOffset() const;

    // File time: 100-ns ticks since 1601-01-01 UTC. Throws std::out_of_range before 1601.
    int64_t ToFileTimeUtc() const;
    int64_t ToFileTime() const;  // converts to UTC first
    static DateTime FromFileTimeUtc(int64_t fileTime);  // kind UTC
    static DateTime FromFileTime(int64_t fileTime);     // kind Local

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    // Comparison looks at ticks only, whatever the kinds: stored times compare by their numbers.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Round-trip form "o": yyyy-MM-ddTHH:mm:ss.fffffff plus "Z" or the offset for local values.
    // (The general form that screens show is the "G" pattern: text::FormatDateTime(value, "G").)
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
