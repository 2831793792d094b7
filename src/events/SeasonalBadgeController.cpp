/*
 * Runs the chain of badge goals of the season in force and keeps its progress in the records of
 * GameData::eventBadges. Init loads one goal track per event and subscribes to two events: a
 * change of season hands out missions, and a completed badge goal moves the record on and queues
 * the next goal. Progress is stored per event run, under an id made of the event's name and the
 * run's number. The tracks are owned here, while the records belong to the game data and are
 * looked up in its list at each use.
 */
#include "events/SeasonalBadgeController.h"

#include "core/Common.h"
#include "core/CoroutineUtility.h"
#include "core/GameLogic.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/EventController.h"
#include "events/SeasonalGoalData.h"
#include "progression/MissionController.h"
#include "progression/UIGoalCompleteModal.h"
#include "state/GameDataEvents.h"
#include "ui/UIScreenManager.h"

namespace {

using GoalEvent = engine::Delegate<void(const MissionController::Goal&)>;

// The EventBadge source is what later tells these goals from the other missions, both when one
// completes and when the old one is removed.
std::shared_ptr<MissionGoal> BadgeGoal(const SeasonalGoalData::GoalRequirement& req, SpecialEvent se) {
    return std::make_shared<MissionGoal>(req.goalId, req.difficultyIndex, MissionGoalSource::EventBadge, se);
}

// The end-of-frame step needs a living host: the game's root, else the screens (which the modal
// needs anyway); with neither it runs at once.
void AtEndOfFrame(std::function<void()> step) {
    engine::Component* host = GameLogic::Instance();
    if (!host) host = UIScreenManager::Instance.get();
    if (!host) {
        step();
        return;
    }
    host->StartCoroutine(CoroutineUtility::SimpleWaitFrame(std::move(step)));
}

} // namespace

// Removes both handlers before adding them, so repeated calls with true still leave one of each; a
// doubled completion handler would advance the chain twice for one goal.
void SeasonalBadgeController::Subscribe(bool add) {
    const engine::Action update(&SeasonalBadgeController::OnSpecialEventUpdate);
    const GoalEvent complete(&SeasonalBadgeController::FireBadgeLevelUpEvent);
    EventController::OnSpecialEventUpdate.Remove(update);
    MissionController::OnGoalCompleteEvent.Remove(complete);
    if (!add) return;
    EventController::OnSpecialEventUpdate.Add(update);
    MissionController::OnGoalCompleteEvent.Add(complete);
}

// May be called again: it drops the old tracks first, and with them any pointer GetData has given
// out.
void SeasonalBadgeController::Init() {
    s_eventDict.clear();
    // Taken by non-const reference because the pointer is moved into the dictionary; data must not
    // be used after that.
    for (std::shared_ptr<SeasonalGoalData>& data : SeasonalGoalData::LoadAll()) {
        if (s_eventDict.contains(data->specialEvent)) {
            engine::Debug::LogWarning("A second badge track for " + std::string(engine::EnumName(data->specialEvent)) +
                                      " is left out; the first one counts");
            continue;
        }
        data->Init();
        s_eventDict.emplace(data->specialEvent, std::move(data));
    }
    Subscribe(true);
}

// Null when the event has no track. The dictionary keeps ownership, so the pointer is good only
// until Init or ResetForTests clears it.
SeasonalGoalData* SeasonalBadgeController::GetData(SpecialEvent se) {
    const auto it = s_eventDict.find(se);
    return it == s_eventDict.end() ? nullptr : it->second.get();
}

// Halloween with uniqueId 7 gives "Halloween7". ActiveSaveDataId must build its text in the same
// way, or the active run would not find its own record.
std::string SeasonalBadgeController::SaveDataId(const EventBadgeSaveData& record) {
    return std::string(engine::EnumName(record.specialEvent)) + std::to_string(record.uniqueId);
}

std::string SeasonalBadgeController::ActiveSaveDataId() {
    if (EventController::ACTIVE_SEASON == SpecialEvent::None) return "";
    // A season without a payload counts as run 0, the same fallback GetSaveData uses for a new
    // record.
    const int32_t run = EventController::ActiveSeasonPayload ? EventController::ActiveSeasonPayload->eventMonthYear : 0;
    return std::string(engine::EnumName(EventController::ACTIVE_SEASON)) + std::to_string(run);
}

// Finds a record or, during a season, adds one. The new record is made from the active season, not
// from the id passed in, so call it with ActiveSaveDataId. The pointer leads into a vector: adding
// or clearing records makes it invalid.
EventBadgeSaveData* SeasonalBadgeController::GetSaveData(const std::string& uniqueId) {
    // The first record of an id is the run's; the list holds few runs, one per event run played.
    for (EventBadgeSaveData& record : GameData::eventBadges)
        if (SaveDataId(record) == uniqueId) return &record;
    if (EventController::ACTIVE_SEASON == SpecialEvent::None) return nullptr;
    EventBadgeSaveData record;
    record.specialEvent = EventController::ACTIVE_SEASON;
    record.uniqueId = EventController::ActiveSeasonPayload ? EventController::ActiveSeasonPayload->eventMonthYear : 0;
    GameData::eventBadges.push_back(record);
    return &GameData::eventBadges.back();
}

void SeasonalBadgeController::AddFirstBadgeGoal(SpecialEvent se, const SeasonalGoalData& data) {
    if (!data.badgeGoals.empty()) MissionController::AddGoal(BadgeGoal(data.badgeGoals.front(), se));
}

// The clean-up of missions comes before the track lookup, so it also happens when the new season
// has no track or there is no season.
void SeasonalBadgeController::OnSpecialEventUpdate() {
    const SpecialEvent se = EventController::ACTIVE_SEASON;
    MissionController::RemoveNonEventMissions(se);
    const SeasonalGoalData* data = GetData(se);
    if (!data) return;
    if (!MissionController::HasMissionForSeason(se)) {
        // A season just begun gets three random event goals besides the first badge goal.
        MissionController::AddGoalRange(data->GetRandomEventGoalList(3, se));
        AddFirstBadgeGoal(se, *data);
    }
    // Covers a season whose missions are there but whose badge goal is not. After the block above
    // it normally finds the goal just added, so no second one is made.
    if (!MissionController::HasBadgeMissionForSeason(se)) AddFirstBadgeGoal(se, *data);
}

// Counts the finished goal and returns the next one, or null at the end of the track. With three
// goals and a count of 0, the count becomes 1 and goal 1 is returned; from a count of 2 it becomes
// 3 and null is returned.
std::shared_ptr<MissionGoal> SeasonalBadgeController::AdvanceSeasonalBadgeGoal() {
    const SpecialEvent se = EventController::ACTIVE_SEASON;
    if (se == SpecialEvent::None) return nullptr;
    EventBadgeSaveData* record = GetSaveData(ActiveSaveDataId());
    const SeasonalGoalData* data = GetData(se);
    if (!record) return nullptr;
    const int32_t n = data ? static_cast<int32_t>(data->badgeGoals.size()) : 0;
    // The count before the increment is the index of the goal just finished, and that goal decides
    // whether the badge gains a level.
    const int32_t k = record->missionsCompleted;
    if (record->missionsCompleted <= n) ++record->missionsCompleted;
    if (k >= 0 && k < n && data->badgeGoals[static_cast<size_t>(k)].isBadgeLevel) {
        ++record->level;
        record->earnDate = Brelvox::Common::ToUnixTime(engine::Clock::UtcNow());
        // Raised once level and date are set, so listeners see the new state. The record is read
        // again below, so a listener must not add or clear badge records.
        OnEventBadgeLevelUp.Invoke();
    }
    // Also turns away a negative count from a save, which could not serve as an index.
    if (record->missionsCompleted >= n || record->missionsCompleted < 0) return nullptr;
    return BadgeGoal(data->badgeGoals[static_cast<size_t>(record->missionsCompleted)], se);
}

// Hears of every completed goal and lets only finished badge goals through. The record moves on at
// once; the swap of missions and the modal wait for the end of the frame.
void SeasonalBadgeController::FireBadgeLevelUpEvent(const std::shared_ptr<MissionGoal>& mg) {
    if (!mg || mg->source != MissionGoalSource::EventBadge || !mg->IsComplete()) return;
    std::shared_ptr<MissionGoal> next = AdvanceSeasonalBadgeGoal();
    if (!next) return;
    // The missions report a complete goal again on every record change until it is removed; one
    // completion must move the chain on once.
    MissionController::OnGoalCompleteEvent.Remove(GoalEvent(&SeasonalBadgeController::FireBadgeLevelUpEvent));
    // The step holds both goals by shared pointer, so the finished one is still there for the
    // modal after the missions have dropped it.
    AtEndOfFrame([mg, next] {
        // Must come before AddGoal: removal goes by source, and the next goal has the same source
        // as the old one.
        MissionController::RemoveMissionSource(MissionGoalSource::EventBadge);
        MissionController::AddGoal(next);
        UIGoalCompleteModal::CreateModal(mg);
        const GoalEvent complete(&SeasonalBadgeController::FireBadgeLevelUpEvent);
        // Init may have subscribed the handler again while the step was waiting; removing it first
        // keeps it single.
        MissionController::OnGoalCompleteEvent.Remove(complete);
        MissionController::OnGoalCompleteEvent.Add(complete);
    });
}

bool SeasonalBadgeController::HasUncollectedRewards() {
    for (const EventBadgeSaveData& b : GameData::eventBadges)
        if (!b.collected) return true;
    return false;
}

void SeasonalBadgeController::ResetData() { GameData::eventBadges.clear(); }

void SeasonalBadgeController::Deserialize(const std::vector<EventBadgeSaveData>& badges) {
    // Records are looked up by save id in the list itself, so a load's records are the ones in
    // force; a duplicate id is only reported (its first record counts).
    std::map<std::string, int> seen;
    // Testing for exactly 2 logs a repeated id once, even if it occurs three times or more.
    for (const EventBadgeSaveData& b : badges)
        if (++seen[SaveDataId(b)] == 2) engine::Debug::LogWarning("Badge record " + SaveDataId(b) + " is saved twice; the first counts");
}

// Unhooks the handlers before the tracks go. The badge records are not touched here; ResetData
// clears those.
void SeasonalBadgeController::ResetForTests() {
    Subscribe(false);
    s_eventDict.clear();
    OnEventBadgeCollect.Clear();
    OnEventBadgeLevelUp.Clear();
}
