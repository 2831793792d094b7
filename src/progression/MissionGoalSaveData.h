#pragma once
// The saved form of one mission (goal): an item of the save record's mission list.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "events/SpecialEvent.h"

#define TW_MISSION_GOAL_SOURCE_MEMBERS(X) X(EventBadge, 0) X(EventGoal, 1) X(NoEvent, 2)
TW_ENUM(MissionGoalSource, int32_t, TW_MISSION_GOAL_SOURCE_MEMBERS)

struct MissionGoalSaveData {
    std::string enumID;
    double startProgress = 0.0;
    int32_t difficultyIndex = 0;
    bool rewardCollected = false;
    double progress = 0.0;
    double prevProgress = 0.0;
    MissionGoalSource source = MissionGoalSource::EventBadge;
    SpecialEvent eventSource = SpecialEvent::None;
};

// The save digest's text of these records, for the digest, which names it without
// MissionController. MissionController derives from this, so MissionController::GenerateHashString
// is the same function.
struct MissionGoalTexts {
    // The save digest's share: each mission's id, progress and start progress.
    static std::string GenerateHashString(const std::vector<MissionGoalSaveData>& goals);
};
