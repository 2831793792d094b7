#pragma once
// Paces a frame loop that follows the wall clock to Application::targetFrameRate (30 with the
// battery saver, else 60; -1 or 0 means as fast as the platform allows). Frames are due at fixed
// steps; a loop that fell behind starts counting afresh instead of rushing to catch up.
//
// Usage:
//     engine::FramePacer pacer;
//     for (;;) { step(); std::this_thread::sleep_for(pacer.WaitAfterFrame(now(), Application::targetFrameRate)); }
#include <chrono>
#include <optional>

namespace engine {

class FramePacer {
public:
    using Duration = std::chrono::nanoseconds;

    // The time between frames at that rate; zero when the rate sets no limit.
    static Duration Period(int targetFrameRate);

    // After a frame, at monotonic time `now`: how long to wait until the next frame is due.
    Duration WaitAfterFrame(Duration now, int targetFrameRate);

private:
    std::optional<Duration> nextDue_;
};

} // namespace engine
