#pragma once
// The screen-resolution choice kept in the stored setting "ResolutionSetting". Until the
// resolution switch exists, re-applying the choice only reads it back and nothing raises
// ResolutionChanged.
#include <cstdint>

#include "engine/Delegate.h"

class ResolutionController {
public:
    enum class ResolutionSize : int32_t { High = 0, Low = 1, Medium = 2 };

    static inline ResolutionSize CurrentResolution = ResolutionSize::High;
    // Raised after the player changes the resolution setting; the legacy frame lays out again.
    static inline engine::Event<> ResolutionChanged{};

    // Re-applies the stored choice (High when none is stored).
    static void ApplyStoredResolution();
};
