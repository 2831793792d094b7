#pragma once
// Frame time as the game reads it. The frame loop sets these once per frame from the clock;
// realtimeSinceStartup() reads the clock live, so real-second waits see time pass within a frame.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime;           // scaled duration of the last frame
    static float unscaledDeltaTime;   // real duration of the last frame
    static float timeScale;           // 0 freezes scaled time
    static float time;                // scaled seconds since start (single precision, as read by the game)
    static double timeAsDouble;       // the same, accumulated in double precision
    static float unscaledTime;        // real seconds at the start of this frame
    static double unscaledTimeAsDouble;
    static int32_t frameCount;        // frames started so far; 0 before the first
    static float fixedDeltaTime;      // the physics step, scaled seconds
    static float maximumDeltaTime;    // a longer frame catches up at most this much physics time

    // Real seconds since the program started, read from the clock now.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    static void ResetForTests();
};

} // namespace engine
