/*
 * Turns a record's count into one mission's progress and compares it with the amount of the chosen
 * variation. The start value is taken at creation, CheckProgress subtracts it later, and the
 * definition is looked up by id each time.
 */
#include "progression/MissionGoal.h"

#include <algorithm>

#include "progression/GoalDataSO.h"
#include "progression/RecordsController.h"

namespace {

// A record is read as a double, or as an int when its double reads 0 (the int records).
double RecordValue(Record r) {
    const double v = RecordsController::GetDoubleRecord(r);
    return v != 0.0 ? v : RecordsController::GetIntRecord(r);
}

} // namespace

MissionGoal::MissionGoal(std::string id, int32_t difficulty, MissionGoalSource from, SpecialEvent event)
    : enumID(std::move(id)), difficultyIndex(difficulty), source(from), eventSource(event) {
    GoalData* d = goalData();
    // With a count of 120 now and an amount of 50, startProgress is 120; a later count of 150
    // gives progress 30, and 200 gives min(80, 50) = 50.
    if (d && d->progressShouldAccumulate) startProgress = d->useCustomProgress ? d->GetCustomProgress() : RecordValue(d->recordType());
}

MissionGoal::MissionGoal(const MissionGoalSaveData& saved)
    : enumID(saved.enumID), startProgress(saved.startProgress), difficultyIndex(saved.difficultyIndex),
      rewardCollected(saved.rewardCollected), prevProgress(saved.prevProgress), source(saved.source),
      eventSource(saved.eventSource), _progress(saved.progress) {}

GoalData* MissionGoal::goalData() const {
    GoalDataSO* so = GoalDataSO::instance;
    return so ? so->GetDataForName(enumID) : nullptr;
}

const GoalDifficultyData* MissionGoal::difficultyData() const {
    GoalData* d = goalData();
    if (!d) return nullptr;
    d->_Init();
    // An index of 7 with a highest level of 2 reads level 2. Without variations the highest level
    // is INT32_MIN, and std::max keeps the upper bound from falling below the lower, which
    // std::clamp does not allow.
    return d->GetDifficultyData(std::clamp(difficultyIndex, 0, std::max(0, d->maxDifficulty())));
}

// The 0 for a missing definition would count as reached at once, so IsComplete tests the variation
// itself.
double MissionGoal::AmountRequired() const {
    const GoalDifficultyData* v = difficultyData();
    return v ? v->amountRequired() : 0.0;
}

void MissionGoal::set_progress(double value) {
    const double old = _progress;
    prevProgress = old;
    _progress = value;
    // Raised after both fields are stored, so listeners read the new pair; an equal value still
    // moves prevProgress but raises nothing.
    if (value != old) OnGoalProgressChanged.Invoke();
}

bool MissionGoal::IsComplete() const {
    // Without its definition a mission has no amount to reach.
    const GoalDifficultyData* v = difficultyData();
    return v && _progress >= v->amountRequired();
}

void MissionGoal::CheckProgress(double value) {
    // A complete mission is frozen: neither its progress nor prevProgress moves again here.
    if (IsComplete()) return;
    GoalData* d = goalData();
    double c = value;
    if (d && d->useCustomProgress) c = d->GetCustomProgress();
    if (d && d->progressShouldAccumulate) c = std::min(c - startProgress, AmountRequired());
    set_progress(c);
}

float MissionGoal::GetProgressPercent() const { return static_cast<float>(_progress / AmountRequired()); }

float MissionGoal::GetPreviousProgressPercent() const { return static_cast<float>(prevProgress / AmountRequired()); }

MissionGoalSaveData MissionGoal::GenerateSaveData() const {
    // Filled by position, so the order must follow the fields of MissionGoalSaveData; swapped
    // doubles would still compile.
    return {enumID, startProgress, difficultyIndex, rewardCollected, _progress, prevProgress, source, eventSource};
}
