#pragma once
// Small routines that carry a callback away from the current moment. Each returns the routine;
// the caller starts it on an object of its own.
#include <functional>

#include "engine/Routine.h"

class CoroutineUtility {
public:
    // After p_timer seconds of scaled game time.
    static engine::Routine SimpleTimer(float p_timer, std::function<void()> p_callback);
    // At the end of the current frame (after it has been drawn).
    static engine::Routine SimpleWaitFrame(std::function<void()> p_callback);
    // After the end of a frame three times in a row.
    static engine::Routine SimpleWaitTripleFrame(std::function<void()> p_callback);
};

class CoroutineUtil {
public:
    // Waits in real seconds, unaffected by the time scale (0 included).
    static engine::Routine WaitForRealSeconds(float time);
    // Scaled seconds, with the time scale read at each step.
    static engine::Routine WaitforSeconds(float time);
};
