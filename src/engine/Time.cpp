/*
 * Holds the shared frame-time values and their defaults, and reads real time straight from the
 * engine clock, so those readings do not depend on a frame step.
 */
#include "engine/Time.h"

#include "engine/Clock.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
float Time::time = 0;
double Time::timeAsDouble = 0;
float Time::unscaledTime = 0;
double Time::unscaledTimeAsDouble = 0;
int32_t Time::frameCount = 0;
float Time::fixedDeltaTime = 0.02f;
float Time::maximumDeltaTime = 1.0f / 3.0f;

float Time::realtimeSinceStartup() { return static_cast<float>(Clock::RealSecondsSinceStart()); }
double Time::realtimeSinceStartupAsDouble() { return Clock::RealSecondsSinceStart(); }

// Repeats the defaults above, so a change there is needed here too. The clock itself is not reset.
void Time::ResetForTests() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = 0;
    timeAsDouble = 0;
    unscaledTime = 0;
    unscaledTimeAsDouble = 0;
    frameCount = 0;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
}

} // namespace engine
