#pragma once
// The saved badge progress of one special event.
#include <cstdint>

#include "events/SpecialEvent.h"

struct EventBadgeSaveData {
    SpecialEvent specialEvent = SpecialEvent::None;
    int32_t uniqueId = 0;
    int32_t level = 0;
    int32_t missionsCompleted = 0;
    bool collected = false;
    int64_t earnDate = 0;
};
