// Goals and missions: the progress rule (accumulating and not, capped, complete raised on every
// change), event missions held while another event runs, the variation positions, custom progress
// from the per-item counts, the definitions' ids and the random draw, the save form, the list
// queries, a mission whose goal is gone, and the shipped goals document.
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "events/EventController.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "state/GameDataInventory.h"
#include "support/EngineTest.h"

namespace {

using Goal = MissionController::Goal;

// Builds goal definitions in code, registers them as the goals asset, and makes missions whose
// progress is moved by setting records. Definitions belong to GoalDataSO, while MissionController
// holds the missions and raises the completion event that the fixture logs by id. Definitions must
// be loaded before missions are added, and an accumulating mission measures from the record as it
// stood when it was made. Each required amount becomes one variation, and its position in the list
// is the difficulty.
TunnelwightGoalData Def(std::string id, Record record, std::vector<int32_t> amounts, bool accumulate = true) {
    TunnelwightGoalData d;
    d.goalId = std::move(id);
    d._recordType = record;
    d._localizationKey = "KEY";
    d.progressShouldAccumulate = accumulate;
    for (int32_t a : amounts) {
        GoalDifficultyData v;
        v._amountRequired = a;
        d.goalVariations.push_back(v);
    }
    return d;
}

class MissionsTest : public tw::test::EngineTest {
protected:
    // The asset as the game loads it, from these definitions.
    void Load(std::vector<TunnelwightGoalData> defs, std::vector<SerializedGoalSet> presets = {}) {
        auto so = std::make_shared<TunnelwightGoalDataSO>();
        so->goalData = std::move(defs);
        so->presetGoals = std::move(presets);
        engine::Resources::Register(GoalDataSO::AssetPath(), so);
        // Makes sure that the definitions in use are the ones just registered and not an asset
        // kept from an earlier load.
        ASSERT_EQ(GoalDataSO::Instance(), so.get());
        MissionController::GenerateInstance();
        // Logs the id of each mission reported complete, in the order of the reports, so a test
        // can check both how often and in which order.
        MissionController::OnGoalCompleteEvent.Add(
            engine::Event<const Goal&>::Handler::Keyed(this, 0, [this](const Goal& g) { completed.push_back(g->enumID); }));
    }
    // For an accumulating goal the record should be set before this call, because its value then
    // becomes the mission's start.
    static Goal Add(const std::string& id, int32_t difficulty = 0, MissionGoalSource source = MissionGoalSource::NoEvent,
                    SpecialEvent event = SpecialEvent::None) {
        auto g = std::make_shared<MissionGoal>(id, difficulty, source, event);
        MissionController::AddGoal(g);
        return g;
    }
    // The change is raised inside the call, so progress and the log can be read directly
    // afterwards.
    static void SetBroken(double v) { RecordsController::SetRecord(Record::LifetimeBlocksBroken, v); }
    std::vector<std::string> completed;
};

TEST_F(MissionsTest, ProgressFollowsTheRecordFromCreationCappedAndCompleteOnEveryChange) {
    Load({Def("Acc", Record::LifetimeBlocksBroken, {100}), Def("Abs", Record::LifetimeBlocksBroken, {100}, false)});
    SetBroken(500);
    Goal acc = Add("Acc");
    Goal abs = Add("Abs");
    EXPECT_EQ(acc->startProgress, 500);
    EXPECT_EQ(abs->startProgress, 0);

    struct Step {
        double record;
        double acc, abs;
        std::vector<std::string> completed;
    };
    // Acc counts from its start of 500 and is capped: 560 gives 60, and 700 gives 200, held to
    // 100. Abs takes the record as it is, so 501 already completes it and the value stays there.
    // Both are reported again at 800, although neither moves.
    const Step steps[] = {
        {501, 1, 501, {"Abs"}},
        {560, 60, 501, {"Abs"}},  // a complete mission keeps its progress
        {700, 100, 501, {"Acc", "Abs"}},
        {800, 100, 501, {"Acc", "Abs"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.record);
        // Emptied before the change so that each step sees only its own reports.
        completed.clear();
        SetBroken(s.record);
        EXPECT_EQ(acc->progress(), s.acc);
        EXPECT_EQ(abs->progress(), s.abs);
        EXPECT_EQ(completed, s.completed);
    }
    // Other records leave them alone.
    completed.clear();
    // Even the complete missions are not reported again when an unrelated record moves.
    RecordsController::IncrementRecord(Record::ChestsOpened);
    EXPECT_TRUE(completed.empty());
}

TEST_F(MissionsTest, EventMissionsMoveOnlyWhileTheirEventRuns) {
    Load({Def("Acc", Record::LifetimeBlocksBroken, {100})});
    Goal halloween = Add("Acc", 0, MissionGoalSource::EventGoal, SpecialEvent::Halloween);
    Goal plain = Add("Acc");
    EventController::ACTIVE_SEASON = SpecialEvent::Winter;
    SetBroken(10);
    EXPECT_EQ(halloween->progress(), 0);
    EXPECT_EQ(plain->progress(), 10);
    EventController::ACTIVE_SEASON = SpecialEvent::Halloween;
    SetBroken(20);
    // The ten blocks broken during the other event count as well once the mission moves again,
    // because progress is the record less the start: 20 - 0.
    EXPECT_EQ(halloween->progress(), 20);
}

TEST_F(MissionsTest, VariationsAreKeyedByPositionAndHeldToTheirRange) {
    Load({Def("Three", Record::LifetimeBlocksBroken, {10, 20, 30})});
    GoalData* d = GoalDataSO::instance->GetDataForName("Three");
    ASSERT_NE(d, nullptr);
    // A position past the end gives null, while one below zero falls back to the first variation.
    EXPECT_EQ(d->GetDifficultyData(7), nullptr);
    ASSERT_NE(d->GetDifficultyData(-1), nullptr);
    EXPECT_EQ(d->GetDifficultyData(-1)->amountRequired(), 10);
    EXPECT_EQ(d->minDifficulty(), 0);
    EXPECT_EQ(d->maxDifficulty(), 2);
    // Unlike the direct lookup, a mission holds its difficulty to the range: 7 becomes 2, the
    // variation that needs 30.
    Goal g = Add("Three", 7);
    ASSERT_NE(g->difficultyData(), nullptr);
    EXPECT_EQ(g->difficultyData()->amountRequired(), 30);
    // A list that grew is picked up by the next look.
    GoalDifficultyData more;
    more._amountRequired = 40;
    // Added after lookups have already been made, so an index built from the old length would miss
    // position 3.
    d->goalVariations.push_back(more);
    EXPECT_EQ(d->GetDifficultyData(3)->amountRequired(), 40);
}

TEST_F(MissionsTest, CustomProgressReadsTheItemsLifetimeCount) {
    TunnelwightGoalData clay = Def("Clay", Record::LifetimeBlocksBroken, {5});
    clay.goalType = GoalType::BlockBreak;
    clay.useCustomProgress = true;
    clay.itemLocalization.IsBlock = true;
    clay.itemLocalization.blockIndex = BlockIndex::Clay;
    // The copy differs from the clay goal only in its id and the block flag, so the flag alone
    // explains the different result.
    TunnelwightGoalData noFlag = clay;
    noFlag.goalId = "NoFlag";
    noFlag.itemLocalization.IsBlock = false;
    Load({clay, noFlag});
    // One count for each block, so that indexing by Clay stays in range.
    GameData::totalBlocksBroken.assign(engine::EnumCount<BlockIndex>(), 0);
    GameData::totalBlocksBroken[engine::EnumIndexOf(BlockIndex::Clay)] = 7;
    Goal g = Add("Clay");
    EXPECT_EQ(g->startProgress, 7);
    // Writing the count raises nothing by itself; the mission reads it when its record next
    // changes. Progress is then 10 - 7 = 3.
    GameData::totalBlocksBroken[engine::EnumIndexOf(BlockIndex::Clay)] = 10;
    SetBroken(999);  // the record's own value is not used
    EXPECT_EQ(g->progress(), 3);
    // Without the block flag no per-item count is chosen, and the result is 0.
    EXPECT_EQ(GoalDataSO::instance->GetDataForName("NoFlag")->GetCustomProgress(), 0);
}

TEST_F(MissionsTest, DefinitionIdsTheFirstWinsAndOnlyRepeatableGoalsAreDrawn) {
    // A definition without an id is found under the name of its record, here ChestsOpened.
    TunnelwightGoalData unnamed = Def("", Record::ChestsOpened, {1});
    TunnelwightGoalData once = Def("Once", Record::BossWins, {1});
    once._appearOnce = true;
    TunnelwightGoalData second = Def("Dup", Record::LifetimePicks, {2});
    SerializedGoalSet set;
    TunnelwightGoalEntry byRecord;
    // This entry names a record and no goal id, so the preset has to find its goal through the
    // record; the second entry uses the id.
    byRecord._recordHolder = Record::ChestsOpened;
    TunnelwightGoalEntry byId;
    byId.targetGoalId = "Dup";
    byId._difficultyIndex = 0;
    set.entries = {byRecord, byId};
    Load({Def("Dup", Record::LifetimeBlocksBroken, {1}), second, unnamed, once}, {set});

    EXPECT_EQ(GoalDataSO::instance->GetDataForName("Dup")->recordType(), Record::LifetimeBlocksBroken);
    EXPECT_NE(GoalDataSO::instance->GetDataForName("ChestsOpened"), nullptr);
    // Earlier messages are dropped so that the check below can only match this failed lookup.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(GoalDataSO::instance->GetDataForName("Nope"), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("Did not have data for goal: Nope"));

    std::vector<GoalData*> pool = GoalDataSO::instance->GetRepeatableGoals();
    ASSERT_EQ(pool.size(), 2u);  // Dup (the first) and ChestsOpened; never Once
    std::set<std::string> drawn;
    // Each draw takes its definition out of the pool, and an empty pool gives null, which ends the
    // loop after two draws.
    while (Goal g = MissionController::GenerateRandomGoal(&pool)) {
        EXPECT_EQ(g->source, MissionGoalSource::NoEvent);
        drawn.insert(g->enumID);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Dup", "ChestsOpened"}));
    EXPECT_EQ(MissionController::GenerateRandomMission().size(), 1u);

    ASSERT_EQ(GoalDataSO::instance->numPresets(), 1);
    auto presets = GoalDataSO::instance->GetPresetGoals(0);
    ASSERT_TRUE(presets);
    ASSERT_EQ(presets->size(), 2u);
    EXPECT_EQ((*presets)[0]->enumID, "ChestsOpened");
    EXPECT_EQ((*presets)[1]->enumID, "Dup");
    // Positions start at 0, so with a single preset 1 is already out of range and gives no list.
    EXPECT_FALSE(GoalDataSO::instance->GetPresetGoals(1));
}

TEST_F(MissionsTest, TheSaveFormKeepsEveryMissionAndLoadingRaisesNothing) {
    Load({Def("Acc", Record::LifetimeBlocksBroken, {10})});
    // Acc is stored at its full amount to show that loading a complete mission reports nothing.
    // Gone has no definition, and its fractions show that progress is not rounded.
    const std::vector<MissionGoalSaveData> saved = {
        {"Acc", 5, 0, true, 10, 4, MissionGoalSource::EventBadge, SpecialEvent::Winter},
        {"Gone", 1.5, 3, false, 2.25, 0, MissionGoalSource::NoEvent, SpecialEvent::None},
    };
    MissionController::Deserialize(saved);
    EXPECT_TRUE(completed.empty());
    const auto again = MissionController::Serialize();
    ASSERT_EQ(again.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again[i].enumID, saved[i].enumID);
        EXPECT_EQ(again[i].startProgress, saved[i].startProgress);
        EXPECT_EQ(again[i].difficultyIndex, saved[i].difficultyIndex);
        EXPECT_EQ(again[i].rewardCollected, saved[i].rewardCollected);
        EXPECT_EQ(again[i].progress, saved[i].progress);
        EXPECT_EQ(again[i].prevProgress, saved[i].prevProgress);
        EXPECT_EQ(again[i].source, saved[i].source);
        EXPECT_EQ(again[i].eventSource, saved[i].eventSource);
    }
    // For each mission the id is followed by progress and then start, with no separators: Acc, 10,
    // 5, then Gone, 2.25, 1.5.
    EXPECT_EQ(MissionController::GenerateHashString(again), "Acc105Gone2.251.5");
}

TEST_F(MissionsTest, AMissionWhoseGoalIsGoneStaysAndIsStoodInForByAFreshDraw) {
    Load({Def("Acc", Record::LifetimeBlocksBroken, {100}, false)});
    MissionController::Deserialize({{"Gone", 0, 0, false, 0, 0, MissionGoalSource::NoEvent, SpecialEvent::None}});
    int updates = 0;
    MissionController::OnGoalsUpdateEvent.Add(engine::Action::Keyed(this, 1, [&updates] { ++updates; }));
    SetBroken(150);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completed, std::vector<std::string>{"Acc"}) << "the drawn stand-in completes";
    ASSERT_EQ(MissionController::Goals().size(), 1u);
    EXPECT_EQ(MissionController::Goals()[0]->enumID, "Gone");
}

TEST_F(MissionsTest, ListQueriesKeepOrderAndRemoveByEvent) {
    Load({Def("A", Record::LifetimeBlocksBroken, {1}), Def("B", Record::LifetimePicks, {1})});
    Add("A", 0, MissionGoalSource::NoEvent);
    Add("A", 0, MissionGoalSource::EventGoal, SpecialEvent::Halloween);
    Add("B", 0, MissionGoalSource::EventBadge, SpecialEvent::Winter);
    Add("B", 0, MissionGoalSource::EventGoal, SpecialEvent::Winter);
    EXPECT_TRUE(MissionController::HasMissionForSeason(SpecialEvent::Halloween));
    // Removes missions tied to an event other than the one given. Those without an event stay, as
    // do both Winter ones, and the order is kept.
    MissionController::RemoveNonEventMissions(SpecialEvent::Winter);
    std::vector<std::pair<MissionGoalSource, SpecialEvent>> left;
    for (const Goal& g : MissionController::Goals()) left.emplace_back(g->source, g->eventSource);
    EXPECT_EQ(left, (std::vector<std::pair<MissionGoalSource, SpecialEvent>>{{MissionGoalSource::NoEvent, SpecialEvent::None},
                                                                            {MissionGoalSource::EventBadge, SpecialEvent::Winter},
                                                                            {MissionGoalSource::EventGoal, SpecialEvent::Winter}}));
    EXPECT_FALSE(MissionController::HasMissionForSeason(SpecialEvent::Halloween));
    EXPECT_TRUE(MissionController::HasBadgeMissionForSeason(SpecialEvent::Winter));
    // Two missions share this id; the lookup returns the one that was added first.
    EXPECT_EQ(MissionController::GetGoalFromId("B")->source, MissionGoalSource::EventBadge);
    EXPECT_EQ(MissionController::GetMissionsForSource(MissionGoalSource::EventGoal).size(), 1u);
    MissionController::RemoveMissionSource(MissionGoalSource::EventBadge);
    // The Winter EventGoal mission is still in the list, but the badge query looks only at the
    // badge source.
    EXPECT_FALSE(MissionController::HasBadgeMissionForSeason(SpecialEvent::Winter));
}

TEST_F(MissionsTest, TheGoalsDocumentLoadsAndABadEntryIsLeftOutWithItsReason) {
    TunnelwightGoalDataSO::RegisterResources();
    // The log must hold only what loading the shipped document writes, since the check below
    // expects it to be empty.
    engine::Debug::ClearCaptured();
    ASSERT_NE(GoalDataSO::Instance(), nullptr);
    EXPECT_GE(GoalDataSO::instance->GetRepeatableGoals().size(), 5u) << "the shipped goals";
    EXPECT_TRUE(engine::Debug::Captured().empty()) << engine::Debug::Captured().front().message;
    // One good entry and two bad ones, to show that a bad entry costs only itself. The reasons
    // name the entry by its position from 0, so goals[1] is the second.
    auto so = TunnelwightGoalDataSO::ReadDocument(
        R"({"goals": [{"id": "Ok", "record": "ChestsOpened", "variations": [{"amount": 3}]},
                      {"id": "NoVariations", "record": "ChestsOpened", "variations": []},
                      {"id": "BadRecord", "record": "Nothing", "variations": [{"amount": 1}]}]})",
        "goals.json");
    ASSERT_EQ(so->goalData.size(), 1u);
    EXPECT_EQ(so->goalData[0].goalId, "Ok");
    EXPECT_EQ(so->goalData[0].goalVariations[0].rewardAmount(), 5) << "the default reward";
    EXPECT_TRUE(engine::Debug::Contains("goals[1].variations"));
    EXPECT_TRUE(engine::Debug::Contains("goals[2].record"));
    // Text that cannot be parsed still gives an object, with no goals in it, so the caller does
    // not get null.
    EXPECT_TRUE(TunnelwightGoalDataSO::ReadDocument("not json", "goals.json")->goalData.empty());
}

} // namespace
