#pragma once
// The badge track of one event kind: its badges (one per level, lowest first), the chain of badge
// goals in order and the pool its three random event goals are drawn from. The definitions are
// read once from data/seasonal_goals.json; goal ids name definitions of the goal data. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chests/rewards/RewardData.h"
#include "events/SpecialEvent.h"

class MissionGoal;

class SeasonalGoalData {
public:
    struct SeasonalBadgeData {
        std::string badgeIcon;  // sprite name
        std::string nameTerm;
        std::string descriptionTerm;
        std::string GetNameTerm() const { return "EVENT_BADGE/" + nameTerm; }
        std::string GetDescTerm() const { return "EVENT_BADGE/" + descriptionTerm; }
    };

    struct GoalRequirement {
        std::string goalId;
        int32_t difficultyIndex = 0;
        bool isBadgeLevel = false;
        bool allowAllDifficulties = false;
        std::vector<RewardData> rewards;
    };

    SpecialEvent specialEvent = SpecialEvent::None;
    std::vector<SeasonalBadgeData> badgeLevelData;
    std::vector<GoalRequirement> badgeGoals;
    std::vector<GoalRequirement> eventGoals;

    void Init() {}
    // Up to count different event goals, drawn uniformly from the pool less the goals that ask
    // for a block of a biome above the top one unlocked; in the order drawn.
    std::vector<std::shared_ptr<MissionGoal>> GetRandomEventGoalList(int32_t count, SpecialEvent se) const;
    // The event goal with that id (the last such entry), at its own difficulty; null when absent.
    std::shared_ptr<MissionGoal> GetEventMissionGoal(SpecialEvent se, const std::string& name) const;
    // The badge of a level, the level held to the badges there are. Null without badges.
    const SeasonalBadgeData* GetLevelData(int32_t level) const;

    // The tracks of a seasonal-goals document; a bad track is logged (with its path) and left
    // out, a document that is not readable gives none.
    static std::vector<std::shared_ptr<SeasonalGoalData>> ReadDocument(const std::string& text, const std::string& source);
    // Every track of data/seasonal_goals.json.
    static std::vector<std::shared_ptr<SeasonalGoalData>> LoadAll();
};
