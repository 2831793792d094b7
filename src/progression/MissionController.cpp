/*
 * Walks the mission list when a lifetime record changes, hands the new count to the missions whose
 * definition watches that record, and raises OnGoalCompleteEvent for those at their amount. The
 * list and both events are static and work without the controller object; the instance exists for
 * its subscription to RecordsController, so GenerateInstance must have run before record changes
 * reach the missions. Definitions come from GoalDataSO::instance, and while that is null no
 * mission can be drawn.
 */
#include "progression/MissionController.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "engine/text/Format.h"
#include "events/EventController.h"
#include "progression/GoalDataSO.h"
#include "progression/RecordsController.h"

namespace {

std::unique_ptr<MissionController>& Single() {
    static std::unique_ptr<MissionController> instance;
    return instance;
}

bool IsEventMission(const MissionGoal& g) {
    return g.source == MissionGoalSource::EventBadge || g.source == MissionGoalSource::EventGoal;
}

} // namespace

// ---- the controller ----

MissionController::MissionController() { _Init(); }

// The handler is bound to this object; left subscribed, the next record change would call into a
// destroyed controller.
MissionController::~MissionController() {
    RecordsController::OnRecordChange.Remove(engine::Event<Record>::Handler(this, &MissionController::OnRecordChange));
}

// Removing before adding keeps a single subscription if this runs again, so one change is not
// evaluated twice. The constructor calls it, and from there an override in a derived class is not
// reached.
void MissionController::_Init() {
    const engine::Event<Record>::Handler h(this, &MissionController::OnRecordChange);
    RecordsController::OnRecordChange.Remove(h);
    RecordsController::OnRecordChange.Add(h);
}

MissionController* MissionController::Instance() {
    GenerateInstance();
    return Single().get();
}

void MissionController::GenerateInstance() {
    // Built with new because the protected constructor is out of reach of std::make_unique.
    if (!Single()) Single().reset(new MissionController());
}

bool MissionController::HasInstance() { return Single() != nullptr; }

void MissionController::ResetForTests() {
    Single().reset();
    _goals.clear();
    OnGoalsUpdateEvent.Clear();
    OnGoalCompleteEvent.Clear();
}

// ---- the list ----

void MissionController::AddGoal(Goal goal) { _goals.push_back(std::move(goal)); }

void MissionController::AddGoalRange(const std::vector<Goal>& goals) { _goals.insert(_goals.end(), goals.begin(), goals.end()); }

// The result shares ownership of the missions, so a caller may walk it while adding to or removing
// from the list.
std::vector<MissionController::Goal> MissionController::GetMissionsForSource(MissionGoalSource source) {
    std::vector<Goal> out;
    for (const Goal& g : _goals)
        if (g && g->source == source) out.push_back(g);
    return out;
}

// With several missions of one id the earliest in the list is returned; null when there is none.
MissionController::Goal MissionController::GetGoalFromId(const std::string& id) {
    for (const Goal& g : _goals)
        if (g && g->enumID == id) return g;
    return nullptr;
}

void MissionController::RemoveMissionSource(MissionGoalSource source) {
    std::erase_if(_goals, [source](const Goal& g) { return g && g->source == source; });
}

void MissionController::RemoveNonEventMissions(SpecialEvent event) {
    std::erase_if(_goals, [event](const Goal& g) { return g && IsEventMission(*g) && g->eventSource != event; });
}

bool MissionController::HasMissionForSeason(SpecialEvent event) {
    return std::any_of(_goals.begin(), _goals.end(), [event](const Goal& g) { return g && IsEventMission(*g) && g->eventSource == event; });
}

bool MissionController::HasBadgeMissionForSeason(SpecialEvent) {
    return std::any_of(_goals.begin(), _goals.end(), [](const Goal& g) { return g && g->source == MissionGoalSource::EventBadge; });
}

void MissionController::SetupGoals() { OnGoalsUpdateEvent.Invoke(); }

// ---- progress ----

void MissionController::OnRecordChange(Record record) {
    // The count is read again each step: a subscriber may add missions as it is told.
    for (size_t i = 0; i < _goals.size(); ++i) {
        // A copy, not a reference: a subscriber may remove this mission or make the list
        // reallocate, and the copy keeps it alive until the step ends.
        Goal m = _goals[i];
        if (!m) continue;
        GoalData* d = m->goalData();
        if (!d) {
            m = ReplaceGoal(m);
            if (!m || !(d = m->goalData())) continue;
        }
        if (d->recordType() != record) continue;
        // Event missions only move while their event runs.
        if (m->eventSource != SpecialEvent::None && m->eventSource != EventController::ACTIVE_SEASON) continue;
        // Must read the record the same way as RecordValue in MissionGoal.cpp, which took the
        // start value; CheckProgress subtracts one from the other.
        double value = RecordsController::GetDoubleRecord(record);
        if (value == 0.0) value = RecordsController::GetIntRecord(record);
        m->CheckProgress(value);
        if (m->IsComplete()) OnGoalCompleteEvent.Invoke(m);
    }
}

MissionController::Goal MissionController::ReplaceGoal(const Goal&) {
    std::vector<GoalData*> pool;
    if (GoalDataSO* so = GoalDataSO::instance) pool = so->GetRepeatableGoals();
    Goal fresh = GenerateRandomGoal(&pool);
    OnGoalsUpdateEvent.Invoke();
    return fresh;
}

// A caller's pool loses the drawn definition, so repeated draws from it differ; without a pool the
// draw uses a temporary list of the repeatable goals.
MissionController::Goal MissionController::GenerateRandomGoal(std::vector<GoalData*>* pool) {
    std::vector<GoalData*> own;
    if (!pool) {
        if (GoalDataSO* so = GoalDataSO::instance) own = so->GetRepeatableGoals();
        pool = &own;
    }
    if (pool->empty()) return nullptr;
    const int32_t index = ResourceManager::rand.Next(0, static_cast<int32_t>(pool->size()));
    GoalData* d = (*pool)[static_cast<size_t>(index)];
    // Must come before the range is read: until the cache is built the lowest level is INT32_MAX
    // and the highest INT32_MIN.
    d->_Init();
    // The upper bound is exclusive, hence the + 1: levels 0 to 2 call Next(0, 3) and give 0, 1 or
    // 2.
    const int32_t difficulty = ResourceManager::rand.Next(d->minDifficulty(), d->maxDifficulty() + 1);
    Goal g = std::make_shared<MissionGoal>(d->goalTypeName(), difficulty, MissionGoalSource::NoEvent, SpecialEvent::None);
    pool->erase(pool->begin() + index);
    return g;
}

// All draws share one pool, so no entry is drawn twice; the result is shorter when the pool runs
// out.
std::vector<MissionController::Goal> MissionController::GenerateRandomMission() {
    std::vector<GoalData*> pool;
    if (GoalDataSO* so = GoalDataSO::instance) pool = so->GetRepeatableGoals();
    std::vector<Goal> out;
    for (int32_t i = 0; i < NUM_CONCURRENT_MISSIONS; ++i)
        if (Goal g = GenerateRandomGoal(&pool)) out.push_back(std::move(g));
    return out;
}

// ---- saving ----

std::vector<MissionGoalSaveData> MissionController::Serialize() {
    std::vector<MissionGoalSaveData> out;
    for (const Goal& g : _goals)
        if (g) out.push_back(g->GenerateSaveData());
    return out;
}

// Replaces the whole list. The save-data constructor keeps the stored start progress, where the
// other one would begin counting afresh.
void MissionController::Deserialize(const std::vector<MissionGoalSaveData>& saved) {
    _goals.clear();
    for (const MissionGoalSaveData& s : saved) _goals.push_back(std::make_shared<MissionGoal>(s));
}

void MissionController::ResetData() { _goals.clear(); }

