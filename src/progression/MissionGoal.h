#pragma once
// One active mission: names its goal definition by id (looked up on each use), carries the chosen
// difficulty, its progress, and the event it belongs to. Missions are shared: the mission list
// owns them, and trackers and modals hold them while they show them. Main thread.
#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "progression/MissionGoalSaveData.h"

class GoalData;
class GoalDifficultyData;

class MissionGoal {
public:
    std::string enumID;
    engine::Event<> OnGoalProgressChanged;
    double startProgress = 0.0;
    int32_t difficultyIndex = 0;
    bool rewardCollected = false;
    double prevProgress = 0.0;
    MissionGoalSource source = MissionGoalSource::NoEvent;
    SpecialEvent eventSource = SpecialEvent::None;

    // An accumulating goal counts from the value its count stands at now.
    MissionGoal(std::string id, int32_t difficulty, MissionGoalSource from, SpecialEvent event);
    explicit MissionGoal(const MissionGoalSaveData& saved);

    GoalData* goalData() const;
    // The variation at difficultyIndex, held to the definition's range.
    const GoalDifficultyData* difficultyData() const;

    double progress() const { return _progress; }
    void set_progress(double value);

    void CheckProgress(double value);
    bool IsComplete() const;
    float GetProgressPercent() const;
    float GetPreviousProgressPercent() const;
    void ResetPreviousProgress() { prevProgress = _progress; }
    MissionGoalSaveData GenerateSaveData() const;

private:
    double AmountRequired() const;
    double _progress = 0.0;
};
