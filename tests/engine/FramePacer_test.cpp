// The window's frame pacing: frames are due one period apart at the target rate, which the game
// changes at run time (the battery saver asks for 30).
#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FramePacer;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, PeriodFollowsTheTargetRate) {
    EXPECT_EQ(FramePacer::Period(60), 16'666'666ns);
    EXPECT_EQ(FramePacer::Period(30), 33'333'333ns);
    EXPECT_EQ(FramePacer::Period(-1), 0ns);  // as fast as the platform allows
    EXPECT_EQ(FramePacer::Period(0), 0ns);
}

TEST(FramePacer, FramesAreDueAtFixedStepsAndAFallenBehindLoopDoesNotRush) {
    struct Step {
        const char* name;
        std::chrono::nanoseconds workEndsAt;  // when the frame's work is done
        int rate;
        std::chrono::nanoseconds wait;
    };
    // The loop waits as told, so each frame starts when the one before said it was due.
    const std::vector<Step> steps = {
        {"first frame at 60: one period from its end", 5ms, 60, 16'666'666ns},
        {"due at 21.67 ms + 16.67 ms, done at 25.67 ms", 25'666'666ns, 60, 12'666'666ns},
        {"the battery saver's 30: due 33.33 ms after 38.33 ms", 39'333'332ns, 30, 32'333'333ns},
        {"a slow frame: no wait", 200ms, 30, 0ns},
        {"and no burst after it: due one period after 200 ms", 210ms, 30, 23'333'333ns},
        {"no limit", 300ms, -1, 0ns},
    };
    FramePacer pacer;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(pacer.WaitAfterFrame(s.workEndsAt, s.rate), s.wait);
    }
}

} // namespace
