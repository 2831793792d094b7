/*
 * Answers every time query from one mutex-guarded state that is either following the system clocks
 * or standing still in manual mode. Wall time is counted in 100 ns ticks and monotonic time in
 * nanoseconds, so the manual setters keep two separate counters. The stopwatch holds no clock of
 * its own: it subtracts monotonic readings, so it obeys the manual clock too.
 */
#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/LegacyArithmetic.h"

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool manual = false;
    int64_t manualMonotonicNs = 0;
    int64_t manualUtcTicks = 0;
    int64_t zoneOffsetTicks = 0;
    std::chrono::steady_clock::time_point systemStart = std::chrono::steady_clock::now();
};

// Built on first use, so system monotonic time counts from the first call that touches the clock,
// not from process start.
ClockState& TheClock() {
    static ClockState state;
    return state;
}

} // namespace

DateTime Clock::UtcNow() {
    auto& s = TheClock();
    {
        std::lock_guard lock(s.mutex);
        if (s.manual) return DateTime(s.manualUtcTicks, DateTimeKind::Utc);
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

// Takes no lock itself: UtcNow and UtcOffsetAt each lock the same non-recursive mutex, so holding
// it here would deadlock.
DateTime Clock::LocalNow() {
    DateTime utc = UtcNow();
    return DateTime(utc.Ticks() + UtcOffsetAt(utc).Ticks(), DateTimeKind::Local);
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    auto& s = TheClock();
    {
        std::lock_guard lock(s.mutex);
        if (s.manual) return TimeSpan(s.zoneOffsetTicks);
    }
    std::time_t t = static_cast<std::time_t>((utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // A time the C library cannot convert counts as offset zero.
    if (!localtime_r(&t, &local)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

int64_t Clock::MonotonicNanoseconds() {
    auto& s = TheClock();
    // Held across the system read as well, since UseSystem may replace systemStart.
    std::lock_guard lock(s.mutex);
    if (s.manual) return s.manualMonotonicNs;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - s.systemStart)
        .count();
}

void Clock::UseManual(DateTime utcStart) {
    auto& s = TheClock();
    std::lock_guard lock(s.mutex);
    s.manual = true;
    s.manualMonotonicNs = 0;
    s.manualUtcTicks = utcStart.Ticks();
    s.zoneOffsetTicks = 0;
}

void Clock::UseSystem() {
    auto& s = TheClock();
    std::lock_guard lock(s.mutex);
    s.manual = false;
    // Monotonic time starts again from zero here.
    s.systemStart = std::chrono::steady_clock::now();
}

bool Clock::IsManual() {
    auto& s = TheClock();
    std::lock_guard lock(s.mutex);
    return s.manual;
}

void Clock::Advance(double seconds) { AdvanceTicks(legacy::TruncToInt64(seconds * 1e7 + (seconds >= 0 ? 0.5 : -0.5))); }

void Clock::AdvanceTicks(int64_t ticks) {
    auto& s = TheClock();
    std::lock_guard lock(s.mutex);
    // Negative steps are dropped, which keeps manual monotonic time from running backwards.
    if (!s.manual || ticks < 0) return;
    s.manualMonotonicNs += ticks * 100;
    s.manualUtcTicks += ticks;
}

void Clock::SetUtcNow(DateTime utc) {
    auto& s = TheClock();
    std::lock_guard lock(s.mutex);
    if (s.manual) s.manualUtcTicks = utc.Ticks();
}

void Clock::SetZoneOffset(TimeSpan offset) {
    auto& s = TheClock();
    std::lock_guard lock(s.mutex);
    if (s.manual) s.zoneOffsetTicks = offset.Ticks();
}

void Stopwatch::Start() {
    // A second Start keeps the first start mark, so time already running is not lost.
    if (running_) return;
    startNs_ = Clock::MonotonicNanoseconds();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    accumulatedNs_ += Clock::MonotonicNanoseconds() - startNs_;
    running_ = false;
}

void Stopwatch::Restart() {
    accumulatedNs_ = 0;
    // Must be cleared before Start, which would otherwise return early and keep the old mark.
    running_ = false;
    Start();
}

void Stopwatch::Reset() {
    accumulatedNs_ = 0;
    running_ = false;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    // Adds the unfinished run without storing it, so reading never disturbs the measurement. The
    // division drops the remainder: 1,999,999 ns reads as 1 ms.
    int64_t ns = accumulatedNs_ + (running_ ? Clock::MonotonicNanoseconds() - startNs_ : 0);
    return ns / 1'000'000;
}

double Stopwatch::ElapsedSeconds() const {
    int64_t ns = accumulatedNs_ + (running_ ? Clock::MonotonicNanoseconds() - startNs_ : 0);
    return static_cast<double>(ns) * 1e-9;
}

} // namespace engine
