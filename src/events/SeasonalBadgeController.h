#pragma once
// The seasonal badges. Not built yet: starting them up and restoring them is only noted (the saved
// badges stay in GameData::eventBadges, which the save writes); the badges' digest text is final.
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "events/EventBadgeSaveData.h"

class SeasonalBadgeController {
public:
    // Raised after a track's claim, and (declared for the news pip) on a badge level gained.
    static inline engine::Event<> OnEventBadgeCollect{};
    static inline engine::Event<> OnEventBadgeLevelUp{};

    static void Init();
    // Some badge track was not claimed yet.
    static bool HasUncollectedRewards();
    // A new game: no badges (GameData::eventBadges emptied).
    static void ResetData();
    // Gives the running event its missions. Not built yet: only noted.
    static void OnSpecialEventUpdate();
    // Adds each saved badge under its save id unless the id is known already.
    static void Deserialize(const std::vector<EventBadgeSaveData>& badges);
    // The save digest's share: each badge's id, event name, level and missions completed.
    static std::string GenerateHashString(const std::vector<EventBadgeSaveData>& badges);
};
