#pragma once
// The device glue of the screens. Not built yet: the desktop has no busy indicator, so showing
// and hiding it are only noted (with the timeout asked for).
#include <cstdint>
#include <string>

#include "core/StandInCalls.h"

class InputController {
public:
    static void StartActivityIndicatorWithTimeout(int32_t seconds) {
        TW_STAND_IN("InputController.StartActivityIndicatorWithTimeout", std::to_string(seconds));
    }
    static void StopActivityIndicator() { TW_STAND_IN("InputController.StopActivityIndicator"); }
};
