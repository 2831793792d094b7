#pragma once
// The prestige level and the prestige event. Not built yet (a stand-in): prestige itself (cost,
// requirements, the reset) is missing, so it is never possible unless something says its
// requirements hold; the level is what the gear limits read.
#include <cstdint>

#include "engine/Delegate.h"

class PrestigeController {
public:
    static inline int32_t Level = 0;
    static void SetPrestigeLevel(int32_t level) { Level = level; }
    // Whether every prestige requirement holds, as the prestige rules will decide.
    static inline bool requirementsMet = false;
    // Raised after a prestige has raised the level and reset the data.
    static inline engine::Event<> PrestigeEvent{};

    static bool CanPrestige();
};
