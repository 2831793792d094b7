#include "engine/FramePacer.h"

namespace engine {

FramePacer::Duration FramePacer::Period(int targetFrameRate) {
    if (targetFrameRate <= 0) return Duration::zero();
    return Duration(1'000'000'000LL / targetFrameRate);
}

FramePacer::Duration FramePacer::WaitAfterFrame(Duration now, int targetFrameRate) {
    const Duration period = Period(targetFrameRate);
    if (period == Duration::zero()) {
        nextDue_.reset();
        return Duration::zero();
    }
    nextDue_ = (nextDue_ ? *nextDue_ : now) + period;
    // Behind by a whole frame or more: the next frame starts now and the count starts from it.
    if (*nextDue_ < now) nextDue_ = now;
    return *nextDue_ - now;
}

} // namespace engine
