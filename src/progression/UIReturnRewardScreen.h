#pragma once
// The return (offline) reward screen. Until the screen exists it is never opened: a reward it
// would offer is paid at once, as the time away is paid without the screen, and closing it only
// clears the open flag.
#include <cstdint>

#include "mining/Biomes.h"

class UIReturnRewardScreen {
public:
    static inline bool RewardGUIActive = false;
    static void ForceClose();
    // Absences longer than a quarter of an hour are worth the screen.
    static bool EnoughSecondsToShow(int32_t seconds) { return seconds > 899; }
    // Opens the screen with the seconds away and the biome of the absence; the screen pays when
    // the player collects.
    static void CreateReward(int32_t seconds, Biomes idleRewardBiome);
};
