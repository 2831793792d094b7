#pragma once
// The saved state of one call-to-action prompt.
#include <cstdint>

#include "services/ConditionalCTA.h"

struct ConditionalCTAData {
    ConditionalCTA ctaType{};
    bool completed = false;
    bool snoozing = false;
    int32_t lastSnoozeDayOfTheYear = 0;
    int32_t currentSnoozeMapIndex = 0;
};
