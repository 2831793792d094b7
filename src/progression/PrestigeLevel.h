#pragma once
// The prestige level, for code that reads it without the prestige controller (the ground floor's
// prices). PrestigeController derives from this, so PrestigeController::Level is the same value.
#include <cstdint>

struct PrestigeLevel {
    static inline int32_t Level = 0;
};
