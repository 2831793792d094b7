#pragma once
// The missions (goals). Not built yet: the single controller keeps the saved missions as they
// were loaded and gives them back to the save.
#include <string>
#include <vector>

#include "progression/MissionGoalSaveData.h"

class MissionController {
public:
    std::vector<MissionGoalSaveData> Serialize() const { return saved_; }
    void Deserialize(const std::vector<MissionGoalSaveData>& goals) { saved_ = goals; }
    // No missions (a new game).
    void ResetData() { saved_.clear(); }
    // The save digest's share: each mission's id, progress and start progress.
    static std::string GenerateHashString(const std::vector<MissionGoalSaveData>& goals);

    // The single controller, made on first use.
    static MissionController* Instance();
    // Creates the single controller when none exists yet.
    static void GenerateInstance();
    static bool HasInstance();
    static void ResetForTests();

private:
    std::vector<MissionGoalSaveData> saved_;
};
