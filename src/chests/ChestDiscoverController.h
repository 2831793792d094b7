#pragma once
// Chest discovery by breaking blocks; so far only the goal that the chest-find stat lowers.
#include <cstdint>

#include "core/SingletonBehaviour.h"

class ChestDiscoverController : public M8::SingletonBehaviour<ChestDiscoverController> {
public:
    int32_t wallBrokenRequired = 0; // blocks to break for the next chest
    bool TempWallGoalSet = false;   // a temporary goal is in force

    // The balance's block counter less the whole part of a positive chest-find stat, never
    // below 100; a temporary goal is left alone.
    void UpdateWallGoal();
};
