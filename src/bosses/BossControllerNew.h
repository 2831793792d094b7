#pragma once
// The bosses. Not built yet: catching the summon timer up after a resume is only noted, and the
// saved summon progress is kept and given back to the save.
#include <cstdint>

#include "engine/DateTime.h"

class BossControllerNew {
public:
    static void UpdateTimerFromResume(engine::DateTime lastResume);

    static inline int32_t blocksForSummon = 0;
    static inline int32_t bossSummonTimerRemaining = 0;  // seconds
    static inline int32_t BossSummonIndex = 0;
    static void ResetForTests() { LoadFromSave(0, 0, 0); }
    static void LoadFromSave(int32_t blocks, int32_t timerRemaining, int32_t summons) {
        blocksForSummon = blocks;
        bossSummonTimerRemaining = timerRemaining;
        BossSummonIndex = summons;
    }
};
