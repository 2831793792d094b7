#pragma once
// The team event. Not built yet: only the saved team choice, which the save keeps and restores.
#include "events/TeamSaveData.h"

class TeamManager {
public:
    static inline TeamSaveData TeamSelectedSaveData{};
    static void ResetForTests() { TeamSelectedSaveData = {}; }
};
