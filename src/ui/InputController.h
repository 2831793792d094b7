#pragma once
// The device glue of the screens. The desktop has no busy indicator, so showing and hiding it are
// only noted (with the timeout asked for, a stand-in); the on-screen keyboard is not built yet.
#include <cstdint>
#include <string>

#include "core/StandInCalls.h"

class InputController {
public:
    static void StartActivityIndicatorWithTimeout(int32_t seconds) {
        TW_STAND_IN("InputController.StartActivityIndicatorWithTimeout", std::to_string(seconds));
    }
    static void StopActivityIndicator() { TW_STAND_IN("InputController.StopActivityIndicator"); }
    // One vibration of the device. It does not look at the player's vibration setting; the
    // callers do.
    static void Vibrate();
};
