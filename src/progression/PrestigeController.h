#pragma once
// The prestige level. Prestige itself (cost, requirements, the reset) is not built yet; the
// level is what the gear limits read.
#include <cstdint>

class PrestigeController {
public:
    static inline int32_t Level = 0;
    static void SetPrestigeLevel(int32_t level) { Level = level; }
};
