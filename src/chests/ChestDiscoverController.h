#pragma once
// Chest discovery by breaking blocks; so far only the goal that the chest-find stat lowers.
#include <cstdint>

#include "core/SingletonBehaviour.h"

class ChestDiscoverController : public M8::SingletonBehaviour<ChestDiscoverController> {
public:
    int32_t wallBrokenRequired = 0; // blocks to break for the next chest
    // Blocks broken toward the next chest (saved). Class-wide until the discovery is built, so
    // that it outlives the scene.
    static inline int32_t wallBrokenProgress = 0;
    static void LoadFromSave(int32_t progress) { wallBrokenProgress = progress; }
    static void ResetSavedStateForTests() { wallBrokenProgress = 0; }
    bool TempWallGoalSet = false;   // a temporary goal is in force

    // The balance's block counter less the whole part of a positive chest-find stat, never
    // below 100; a temporary goal is left alone.
    void UpdateWallGoal();
};
