#pragma once
// The goal definitions: a goal is "reach an amount of some lifetime count", with difficulty
// variations that each carry their own amount and reward. The one asset (TunnelwightGoalDataSO,
// read from data/goals.json) is loaded on first use and does not change afterwards, so the
// definitions may be held by pointer for the whole run. Main thread.
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Localizer.h"
#include "core/ScriptableSingleton.h"
#include "engine/Enum.h"
#include "progression/Record.h"
#include "state/OrderedMap.h"

class MissionGoal;

#define TW_GOAL_TYPE_MEMBERS(X) \
    X(BlockBreak, 0)            \
    X(BlockCollect, 1)          \
    X(FurnaceCrafts, 2)         \
    X(BiomeTimedUnlocked, 3)    \
    X(SpecificChestsOpened, 4)  \
    X(EventChestsOpened, 5)
TW_ENUM(GoalType, int32_t, TW_GOAL_TYPE_MEMBERS)

// One variation of a goal; variations are keyed by their position, not by their label.
class GoalDifficultyData {
public:
    int32_t _difficultyLevel = 0;
    int32_t _amountRequired = 5;
    int32_t _rewardAmount = 5;
    std::string _rewardType;

    int32_t difficultyLevel() const { return _difficultyLevel; }
    double amountRequired() const { return _amountRequired; }
    double rewardAmount() const { return _rewardAmount; }
    const std::string& rewardType() const { return _rewardType; }
};

class GoalData {
public:
    virtual ~GoalData() = default;

    float _weight = 0;  // random drawing is uniform; kept with the data
    std::string goalId;
    GoalType goalType = GoalType::BlockBreak;
    ItemLocalization itemLocalization;
    bool _appearOnce = false;
    Record _recordType{};
    std::string _localizationKey;
    std::vector<GoalDifficultyData> goalVariations;
    bool progressShouldAccumulate = true;
    bool useCustomProgress = false;

    // The goal's id: goalId, or the name of its record when goalId is empty.
    virtual std::string goalTypeName();
    virtual double GetCustomProgress() const { return 0.0; }

    Record recordType();
    float goalWeight() const { return _weight; }
    bool appearOnce() const { return _appearOnce; }
    int32_t minDifficulty() const { return m_lowestLevel; }
    int32_t maxDifficulty() const { return m_highestLevel; }
    std::string titleLocKey() const { return "GOALS/TITLE_" + _localizationKey; }
    std::string descLocKey() const { return "GOALS/DESC_" + _localizationKey; }
    std::string progressLocKey() const { return "GOALS/COUNT_" + _localizationKey; }

    // Builds the position cache; a variations list that grew is picked up by the next call.
    void _Init();
    // A level below the lowest is raised to it; none above the highest or without variations.
    const GoalDifficultyData* GetDifficultyData(int32_t level);
    int32_t GetRandomDifficultyIndex() const;

private:
    std::map<int32_t, GoalDifficultyData> m_difficultyData;
    bool _initComplete = false;
    int32_t m_lowestLevel = INT32_MAX;
    int32_t m_highestLevel = INT32_MIN;
    Record m_recordType{};
};

// Custom progress reads the player's lifetime per-item counts at the goal's item.
class TunnelwightGoalData : public GoalData {
public:
    double GetCustomProgress() const override;
};

class PresetGoalEntry {
public:
    virtual ~PresetGoalEntry() = default;
    int32_t _difficultyIndex = 0;
    Record _recordHolder{};
    int32_t difficultyIndex() const { return _difficultyIndex; }
    virtual std::string enumID() const;
};

class TunnelwightGoalEntry : public PresetGoalEntry {
public:
    std::string targetGoalId;
    std::string enumID() const override { return targetGoalId.empty() ? PresetGoalEntry::enumID() : targetGoalId; }
};

struct SerializedGoalSet {
    std::vector<TunnelwightGoalEntry> entries;
};

class GoalDataSO : public Brelvox::ScriptableSingleton<GoalDataSO> {
public:
    // The asset OnInit registered.
    static inline GoalDataSO* instance = nullptr;

    void OnInit() override;
    virtual std::vector<GoalData*> GetRepeatableGoals();

    // The first definition of an id wins.
    void ProcessGoalData(const std::vector<GoalData*>& definitions);
    void ProcessPresetGoals(const std::vector<const PresetGoalEntry*>& set);

    // Logs "Did not have data for goal: <id>" when the id is missing; another type gives none too.
    template <class T = GoalData>
    T* GetDataForName(const std::string& id) {
        const auto it = m_dataDict.find(id);
        if (it == m_dataDict.end()) {
            LogMissing(id);
            return nullptr;
        }
        return dynamic_cast<T*>(it->second);
    }
    // One new mission per entry of that set (no event), or none past the last set.
    std::optional<std::vector<std::shared_ptr<MissionGoal>>> GetPresetGoals(int32_t presetIndex) const;
    int32_t numPresets() const { return static_cast<int32_t>(m_presetGoals.size()); }

    ~GoalDataSO() override;

protected:
    OrderedMap<std::string, GoalData*> m_dataDict;  // insertion order: the repeatable goals' order
    std::vector<std::vector<const PresetGoalEntry*>> m_presetGoals;

private:
    static void LogMissing(const std::string& id);
};

class TunnelwightGoalDataSO : public GoalDataSO {
public:
    std::vector<TunnelwightGoalData> goalData;
    std::vector<SerializedGoalSet> presetGoals;

    void OnInit() override;
    std::vector<GoalData*> GetRepeatableGoals() override;

    // The asset from the goals document; a bad entry is logged and left out, a document that is
    // not readable gives an asset without goals (with its reason logged).
    static std::shared_ptr<TunnelwightGoalDataSO> ReadDocument(const std::string& text, const std::string& source);
    // The loader of GoalDataSO's path, reading data/goals.json.
    static void RegisterResources();
};
