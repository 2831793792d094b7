#pragma once
// Every read of "now" goes through here: UTC and local wall-clock time and the monotonic clock
// behind real seconds since start and the millisecond stopwatch. Tests switch to the manual
// clock and move it by hand.
#include <cstdint>

#include "engine/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    // Offset of local wall-clock time from UTC at the given UTC instant.
    static TimeSpan UtcOffsetAt(DateTime utc);
    // Monotonic nanoseconds since the clock was (re)started; never goes back.
    static int64_t MonotonicNanoseconds();
    static double RealSecondsSinceStart() { return static_cast<double>(MonotonicNanoseconds()) * 1e-9; }

    // Manual clock: time stands still until advanced. The wall clock starts at utcStart and the
    // monotonic clock at zero; the zone offset is 0 until set.
    static void UseManual(DateTime utcStart = DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    static void UseSystem();
    static bool IsManual();

    // Manual clock only (ignored on the system clock).
    static void Advance(double seconds);        // moves both wall clock and monotonic clock
    static void AdvanceTicks(int64_t ticks);
    static void SetUtcNow(DateTime utc);        // jumps the wall clock only (device clock changed)
    static void SetZoneOffset(TimeSpan offset);
};

// A millisecond stopwatch on the monotonic clock.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Restart();
    void Reset();
    bool IsRunning() const { return running_; }
    int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const;

private:
    int64_t startNs_ = 0;
    int64_t accumulatedNs_ = 0;
    bool running_ = false;
};

} // namespace engine
