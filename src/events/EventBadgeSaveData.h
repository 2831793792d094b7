#pragma once
// The saved badge progress of one special event.
#include <cstdint>
#include <string>
#include <vector>

#include "events/SpecialEvent.h"

struct EventBadgeSaveData {
    SpecialEvent specialEvent = SpecialEvent::None;
    int32_t uniqueId = 0;
    int32_t level = 0;
    int32_t missionsCompleted = 0;
    bool collected = false;
    int64_t earnDate = 0;
};

// The save digest's text of these records, for the digest, which names it without
// SeasonalBadgeController. SeasonalBadgeController derives from this, so
// SeasonalBadgeController::GenerateHashString is the same function.
struct EventBadgeTexts {
    // The save digest's share: each badge's id, event name, level and missions completed.
    static std::string GenerateHashString(const std::vector<EventBadgeSaveData>& badges);
};
