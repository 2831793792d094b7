#pragma once
// The seasonal badges. Not built yet: starting them up and restoring them is only noted (the saved
// badges stay in GameData::eventBadges, which the save writes); the badges' digest text is final.
#include <string>
#include <vector>

#include "events/EventBadgeSaveData.h"

class SeasonalBadgeController {
public:
    static void Init();
    // A new game: no badges (GameData::eventBadges emptied).
    static void ResetData();
    // Gives the running event its missions. Not built yet: only noted.
    static void OnSpecialEventUpdate();
    // Adds each saved badge under its save id unless the id is known already.
    static void Deserialize(const std::vector<EventBadgeSaveData>& badges);
    // The save digest's share: each badge's id, event name, level and missions completed.
    static std::string GenerateHashString(const std::vector<EventBadgeSaveData>& badges);
};
