#pragma once
// The server's clock as learnt from the backend, for the timed features (events, the boss
// rotation, the featured-pickaxe offer, daily rewards) that follow it rather than the device.
// The estimate of the server's time now moves with the monotonic clock from the moment the
// server's time arrived, so turning the device clock afterwards does not move it. Not saved:
// every run starts without a server time. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/DateTime.h"
#include "engine/Delegate.h"

class PFServerTime {
public:
    using Callback = std::function<void()>;

    static inline bool TimeInitalized = false;
    static inline int64_t pfUnixTime = -1;   // the last server time received, Unix seconds
    static inline int64_t localUnixDelta = 0;  // the device's Unix time then, minus pfUnixTime
    // Raised whenever a server time is set (and again at the next main-scene start when it was
    // set outside the main scene, for the features that listen only there).
    static engine::Event<> OnPFServerTimeUpdated;

    static void SetupServerTime(int64_t unixTime);
    // pfUnixTime once a server time is known, else 0.
    static int64_t PFUnixTime();
    // The last server time received as a UTC date; the smallest date while none is known.
    static engine::DateTime LastServerDateTime();
    // The server's time now, in whole seconds; the smallest date while none is known (callers
    // test TimeInitalized first and use the device's time without one).
    static engine::DateTime CurrentEstimatedServerDateTime();
    // Asks the server function "UnixCheck"; callback runs once a server time was set from it.
    static void CheckPFUnixTime(bool retryCall, const Callback& callback);

    static void ResetForTests();

private:
    static inline int64_t receivedAtNs_ = 0;  // the monotonic clock when pfUnixTime arrived
    static void RaiseAgainAtMainSceneStart();
};
