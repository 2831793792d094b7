#pragma once
// The saved state of one call-to-action prompt.
#include <cstdint>
#include <string>
#include <vector>

#include "services/ConditionalCTA.h"

struct ConditionalCTAData {
    ConditionalCTA ctaType{};
    bool completed = false;
    bool snoozing = false;
    int32_t lastSnoozeDayOfTheYear = 0;
    int32_t currentSnoozeMapIndex = 0;
};

// The save digest's text of these records, for the digest, which names it without UICTAController.
// UICTAController derives from this, so UICTAController::GetHashString is the same function.
struct ConditionalCTATexts {
    // The save digest's share: each prompt's kind followed by "True" or "False" for completed.
    static std::string GetHashString(const std::vector<ConditionalCTAData>& prompts);
};
