/*
 * Each wait suspends at a co_await until the engine resumes it; the callback variants then run
 * their callback unless it is empty, while the real-time ones check the clock again each frame.
 */
#include "core/CoroutineUtility.h"

#include "engine/Time.h"

using engine::Routine;

Routine CoroutineUtility::SimpleTimer(float p_timer, std::function<void()> p_callback) {
    co_await engine::WaitForSeconds{p_timer};
    if (p_callback) p_callback();
}

Routine CoroutineUtility::SimpleWaitFrame(std::function<void()> p_callback) {
    co_await engine::WaitForEndOfFrame{};
    if (p_callback) p_callback();
}

Routine CoroutineUtility::SimpleWaitTripleFrame(std::function<void()> p_callback) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (p_callback) p_callback();
}

Routine CoroutineUtil::WaitForRealSeconds(float time) {
    float start = engine::Time::realtimeSinceStartup();
    while (engine::Time::realtimeSinceStartup() < start + time) co_await engine::NextFrame{};
}

Routine CoroutineUtil::WaitforSeconds(float time) {
    float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        float scale = engine::Time::timeScale;
        // The whole wait is measured by the present scale: 2 s at scale 0.5 ends 4 real seconds
        // after the start. At scale 0 it goes on waiting.
        if (scale != 0.0f && engine::Time::realtimeSinceStartup() >= start + time / scale) break;
        co_await engine::NextFrame{};
    }
}
