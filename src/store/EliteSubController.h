#pragma once
// The subscription. Not built yet: the subscriber state that the save carries.
#include "engine/DateTime.h"

class EliteSubController {
public:
    static inline bool previousSubscriber = false;  // has ever been a subscriber
    static inline bool isSubscriber = false;
    static inline engine::DateTime subStartDate{};
    static inline engine::DateTime subEndDate{};
    static inline engine::DateTime lastDrawDate{};  // last subscriber reward draw
    static void SetupFromSave(engine::DateTime lastDraw) { lastDrawDate = lastDraw; }
    static void ResetForTests() {
        previousSubscriber = isSubscriber = false;
        subStartDate = subEndDate = lastDrawDate = {};
    }
};
