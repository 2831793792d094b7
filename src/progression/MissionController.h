#pragma once
// The missions: every active mission of the player in one list, saved with the game. A change of
// any lifetime record re-evaluates the missions that watch it, and a mission at its amount raises
// OnGoalCompleteEvent on every such change; its owner (the badge track, the lucky event) pays and
// removes it. Nothing here pays, counts or logs. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "progression/MissionGoal.h"
#include "progression/MissionGoalSaveData.h"
#include "progression/Record.h"

class GoalData;

// The save digest's text of the missions is MissionGoalTexts' (progression/MissionGoalSaveData.h).
class MissionController : public MissionGoalTexts {
public:
    static constexpr int32_t NUM_CONCURRENT_MISSIONS = 1;
    using Goal = std::shared_ptr<MissionGoal>;

    // The set of missions or how they show changed (raised by SetupGoals and ReplaceGoal only).
    static inline engine::Event<> OnGoalsUpdateEvent{};
    static inline engine::Event<const Goal&> OnGoalCompleteEvent{};

    virtual ~MissionController();

    static void AddGoal(Goal goal);
    static void AddGoalRange(const std::vector<Goal>& goals);
    static std::vector<Goal> GetMissionsForSource(MissionGoalSource source);
    static Goal GetGoalFromId(const std::string& id);
    static void RemoveMissionSource(MissionGoalSource source);
    // Drops the event missions of every other event; missions of no event stay.
    static void RemoveNonEventMissions(SpecialEvent event);
    static bool HasMissionForSeason(SpecialEvent event);
    // Any badge mission: its caller has just removed the other events' missions.
    static bool HasBadgeMissionForSeason(SpecialEvent event);
    static const std::vector<Goal>& Goals() { return _goals; }

    void OnRecordChange(Record record);
    void CheckRecord(Record record) { OnRecordChange(record); }
    static void SetupGoals();
    // A freshly drawn repeatable mission, not put in the list.
    virtual Goal ReplaceGoal(const Goal& goal);
    // Draws one definition (removed from the pool) at a uniform difficulty; none from an empty pool.
    static Goal GenerateRandomGoal(std::vector<GoalData*>* pool = nullptr);
    static std::vector<Goal> GenerateRandomMission();

    static std::vector<MissionGoalSaveData> Serialize();
    // Raises nothing: a mission saved complete is reported again on its record's next change.
    static void Deserialize(const std::vector<MissionGoalSaveData>& saved);
    static void ResetData();

    // The single controller, made on first use; it follows the records from then on.
    static MissionController* Instance();
    static void GenerateInstance();
    static bool HasInstance();
    static void ResetForTests();

protected:
    MissionController();
    virtual void _Init();

private:
    static inline std::vector<Goal> _goals{};
};
