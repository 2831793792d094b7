#pragma once
// The seasonal badge track: while an event runs the player holds three random event goals and one
// badge goal of that event's chain; a completed badge goal moves the chain on, and some raise the
// badge level of the run. Each run's progress is one EventBadgeSaveData in GameData::eventBadges,
// found by its save id (event name and run number, "Winter7"). Main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "events/EventBadgeSaveData.h"

class MissionGoal;
class SeasonalGoalData;

// The save digest's text of the badges is EventBadgeTexts' (events/EventBadgeSaveData.h).
class SeasonalBadgeController : public EventBadgeTexts {
public:
    // Raised after a track's claim, and after a badge level is gained.
    static inline engine::Event<> OnEventBadgeCollect{};
    static inline engine::Event<> OnEventBadgeLevelUp{};

    // The tracks by event kind (the first track read for a kind).
    static inline std::map<SpecialEvent, std::shared_ptr<SeasonalGoalData>> s_eventDict{};

    // Reads the tracks and follows the event updates and the goal completions.
    static void Init();
    static SeasonalGoalData* GetData(SpecialEvent se);
    static bool HasEventData(SpecialEvent se) { return GetData(se) != nullptr; }
    // The record of that save id; for an id not held while an event runs, a new record of the
    // running run (callers pass that run's id). Null otherwise. Valid until eventBadges grows.
    static EventBadgeSaveData* GetSaveData(const std::string& uniqueId);
    // The save id of a record: its event's name and run number, no separator.
    static std::string SaveDataId(const EventBadgeSaveData& record);
    // The running run's save id, "" without an event.
    static std::string ActiveSaveDataId();
    // Counts the completed badge goal into the running run's record; the next badge goal, or
    // null at the end of the chain or without an event.
    static std::shared_ptr<MissionGoal> AdvanceSeasonalBadgeGoal();
    static void FireBadgeLevelUpEvent(const std::shared_ptr<MissionGoal>& mg);
    static void BadgeCollectEvent() { OnEventBadgeCollect.Invoke(); }
    // Some badge track was not claimed yet.
    static bool HasUncollectedRewards();
    // A new game: no badges (GameData::eventBadges emptied).
    static void ResetData();
    // Gives the running event its goals and drops those of other events.
    static void OnSpecialEventUpdate();
    // A load brought these records (GameData::eventBadges); a save id held twice uses its first.
    static void Deserialize(const std::vector<EventBadgeSaveData>& badges);

    static void ResetForTests();

private:
    static void AddFirstBadgeGoal(SpecialEvent se, const SeasonalGoalData& data);
    static void Subscribe(bool add);
};
