#pragma once
// The discovery wheel. Not built yet: only its saved progress and last turn.
#include <cstdint>

#include "engine/DateTime.h"

class DiscoveryController {
public:
    static inline int32_t discoveryBlockProgress = 0;
    static inline engine::DateTime discoveryLastProcTime{};
    static void ResetForTests() {
        discoveryBlockProgress = 0;
        discoveryLastProcTime = {};
    }
};
