// Stat modifiers by source, the caps, the biome blacklist and what a recalculation pushes on.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "abilities/AbilityType.h"
#include "abilities/SkillType.h"
#include "abilities/StatusSource.h"
#include "chests/ChestDiscoverController.h"
#include "mining/BiomeController.h"
#include "pickaxes/Pickaxe.h"
#include "pickaxes/PickaxePowers.h"
#include "state/GameBalance.h"
#include "state/StatController.h"
#include "support/EngineTest.h"
#include "tutorials/TutorialType.h"

namespace {

// The tests drive static state in StatController: an update, removal or blacklist change
// recalculates the stat, and Value reads the result. The biome controller is set up as well,
// because a change of Luck reaches the biome in play.
class StatControllerTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BiomeController::Init();
    }
    // Reads the stored result and asks for no recalculation, so a stale value stays visible to the
    // test.
    static float Value(Stat stat) { return StatController::CalculatedStats[stat]; }
};

// Sources of different enumerations with the same number (3).
const StatSource kSkill = static_cast<SkillType>(3);
// The sources share the number 3 on purpose. A source must be told apart by its enumeration as
// well as its number, or these constants would overwrite each other's modifiers.
const StatSource kAbility = static_cast<AbilityType>(3);
const StatSource kPickaxe = static_cast<Pickaxe>(3);
const StatSource kTutorial = static_cast<TutorialType>(3);

TEST_F(StatControllerTest, EveryStatStartsAtZeroWithoutModifiers) {
    // Walks the whole enumeration, so a newly added stat is covered without a change here.
    for (Stat stat : engine::EnumValues<Stat>()) {
        EXPECT_EQ(Value(stat), 0.0f) << engine::EnumName(stat);
        EXPECT_EQ(StatController::StatModifiers[stat].Count(), 0u) << engine::EnumName(stat);
    }
}

// A source holds at most one modifier per stat: updating it again replaces the value, and the stat
// is the sum over its sources.
TEST_F(StatControllerTest, ModifiersAddUpPerSource) {
    struct Case {
        const char* name;
        std::vector<std::pair<StatSource, float>> updates;
        float expected;
        size_t modifiers;
    };
    // The numbers are exact in binary, so the sums can be compared with EXPECT_EQ: 1.5 + 2 + 0.25
    // - 1 is exactly 2.75. The modifier count tells a replaced value from an added one.
    const std::vector<Case> cases = {
        {"one source", {{kSkill, 5.0f}}, 5.0f, 1},
        {"same source twice keeps the second value", {{kSkill, 5.0f}, {kSkill, 2.0f}}, 2.0f, 1},
        {"same number, other enumeration", {{kSkill, 5.0f}, {kAbility, 2.0f}}, 7.0f, 2},
        {"four sources", {{kSkill, 1.5f}, {kAbility, 2.0f}, {kPickaxe, 0.25f}, {kTutorial, -1.0f}}, 2.75f, 4},
        {"negative total", {{kSkill, -3.0f}, {kAbility, 1.0f}}, -2.0f, 2},
        {"a pickaxe power beside the pickaxe of the same number",
         {{StatSource(Pickaxe::Wood), 1.0f}, {StatSource(PickaxePowers::OnFire), 400.0f}}, 401.0f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use the same stat and sources, so modifiers left from one case would change
        // the sum and count of the next.
        StatController::ResetForTests();
        for (const auto& [source, value] : c.updates) StatController::UpdatePlayerStat(Stat::MobSpawn, source, value);
        EXPECT_EQ(Value(Stat::MobSpawn), c.expected);
        EXPECT_EQ(StatController::StatModifiers[Stat::MobSpawn].Count(), c.modifiers);
        EXPECT_EQ(Value(Stat::ChestMobSpawn), 0.0f) << "other stats untouched";
    }
}

TEST_F(StatControllerTest, RemovingModifiers) {
    StatController::UpdatePlayerStat(Stat::MobSpawn, kSkill, 5.0f);
    StatController::UpdatePlayerStat(Stat::MobSpawn, kAbility, 2.0f);
    // The same source also feeds a second stat, which shows whether a removal stays within the
    // stat it names.
    StatController::UpdatePlayerStat(Stat::MobDropAdder, kSkill, 4.0f);

    StatController::RemoveStatModifier(Stat::MobSpawn, kPickaxe);  // not there: nothing changes
    EXPECT_EQ(Value(Stat::MobSpawn), 7.0f);
    StatController::RemoveStatModifier(Stat::MobSpawn, kSkill);
    EXPECT_EQ(Value(Stat::MobSpawn), 2.0f);
    EXPECT_EQ(Value(Stat::MobDropAdder), 4.0f);

    // With the skill back, MobSpawn is 2 + 1 = 3 and MobDropAdder is 4. Removing by origin takes
    // the skill out of both, leaving 2 and 0.
    StatController::UpdatePlayerStat(Stat::MobSpawn, kSkill, 1.0f);
    StatController::RemoveAllStatModifiersForOrigin(kSkill);
    EXPECT_EQ(Value(Stat::MobSpawn), 2.0f);
    EXPECT_EQ(Value(Stat::MobDropAdder), 0.0f);
}

// The cap is applied to the sum on recalculation. The modifiers keep their full values, and there
// is no lower bound.
TEST_F(StatControllerTest, SixStatsAreCappedFromAboveOnly) {
    struct Case {
        Stat stat;
        float cap;
    };
    const std::vector<Case> capped = {
        {Stat::FurnaceTimers, 90.0f},     {Stat::FurnaceRecipeDiscount, 90.0f}, {Stat::FurnaceDupeChance, 10.0f},
        {Stat::ChestNumOfBlockDrops, 8.0f}, {Stat::HopperEfficiency, 80.0f},  {Stat::ArtifactTrashDupeChance, 30.0f},
    };
    // Comparing the sizes makes a newly added limit fail here until it gets a row of its own.
    EXPECT_EQ(StatController::StatLimits().size(), capped.size());
    for (const auto& c : capped) {
        SCOPED_TRACE(std::string(engine::EnumName(c.stat)));
        StatController::UpdatePlayerStat(c.stat, kSkill, c.cap);
        // For FurnaceTimers this is 90 + 30 = 120, shown as 90.
        StatController::UpdatePlayerStat(c.stat, kAbility, c.cap / 3.0f);
        EXPECT_EQ(Value(c.stat), c.cap);
        // The ability's value is replaced, so the sum is 90 - 45 = 45. The earlier capping leaves
        // no trace in it.
        StatController::UpdatePlayerStat(c.stat, kAbility, -c.cap / 2.0f);
        EXPECT_EQ(Value(c.stat), c.cap / 2.0f);
        // Once the ability is removed only -10 is left, and it comes through unchanged.
        StatController::UpdatePlayerStat(c.stat, kSkill, -10.0f);
        StatController::RemoveStatModifier(c.stat, kAbility);
        EXPECT_EQ(Value(c.stat), -10.0f);
    }
    // The update replaces the -10 left by the loop. Neither 60 reaches the cap alone, but their
    // sum of 120 does.
    StatController::UpdatePlayerStat(Stat::FurnaceTimers, kSkill, 60.0f);
    StatController::UpdatePlayerStat(Stat::FurnaceTimers, kAbility, 60.0f);
    EXPECT_EQ(Value(Stat::FurnaceTimers), 90.0f);
    StatController::UpdatePlayerStat(Stat::TempFurnaceTimers, kSkill, 500.0f);
    EXPECT_EQ(Value(Stat::TempFurnaceTimers), 500.0f) << "not capped";
}

TEST_F(StatControllerTest, BlacklistedSourcesAreIgnoredButKept) {
    StatController::UpdatePlayerStat(Stat::BlockAdder, kSkill, 3.0f);
    StatController::UpdatePlayerStat(Stat::BlockAdder, kAbility, 1.0f);

    // The list may hold a source more than once. Skill goes on twice here, and its 3 drops out of
    // the sum 3 + 1.
    StatController::AddToBlackList({kSkill, kSkill}, Stat::BlockAdder);
    EXPECT_EQ(Value(Stat::BlockAdder), 1.0f);
    // The modifier must stay stored, since taking the source off the list brings its value back
    // without another update.
    ASSERT_NE(StatController::StatModifiers[Stat::BlockAdder].Find(kSkill), nullptr);
    EXPECT_EQ(*StatController::StatModifiers[Stat::BlockAdder].Find(kSkill), 3.0f);

    // Added twice, so one removal leaves it blacklisted.
    StatController::RemoveFromBlackList({kSkill, kPickaxe}, Stat::BlockAdder);
    // The pickaxe was not on the list, and asking to remove it does no harm.
    EXPECT_EQ(Value(Stat::BlockAdder), 1.0f);
    StatController::RemoveFromBlackList({kSkill}, Stat::BlockAdder);
    EXPECT_EQ(Value(Stat::BlockAdder), 4.0f);

    // Clearing recalculates nothing: the stat keeps its value until it is next recalculated.
    StatController::AddToBlackList({kAbility}, Stat::BlockAdder);
    // Now the ability's 1 is left out and the skill's 3 counts again.
    EXPECT_EQ(Value(Stat::BlockAdder), 3.0f);
    StatController::ClearBlackLists();
    EXPECT_EQ(Value(Stat::BlockAdder), 3.0f);
    StatController::CalculateStat(Stat::BlockAdder);
    EXPECT_EQ(Value(Stat::BlockAdder), 4.0f);
}

TEST_F(StatControllerTest, SumFollowsTheSlotOrderOfRemovedSources) {
    // In single precision 1e8 + 1 is 1e8, so the order of the terms shows in the result. A new
    // source takes the slot of the last removed one: the terms stay 1e8, 1, -1e8 (sum 0); appended
    // at the end they would be 1e8, -1e8, 1 (sum 1).
    const StatSource kStatus = static_cast<StatusSource>(0);
    StatController::UpdatePlayerStat(Stat::MobSpawn, kSkill, 1e8f);
    StatController::UpdatePlayerStat(Stat::MobSpawn, kAbility, 1.0f);
    StatController::UpdatePlayerStat(Stat::MobSpawn, kPickaxe, -1e8f);
    StatController::RemoveStatModifier(Stat::MobSpawn, kAbility);
    StatController::UpdatePlayerStat(Stat::MobSpawn, kStatus, 1.0f);
    // The sum must also be accumulated in single precision: in double, 1e8 + 1 - 1e8 is 1 in
    // either order and the test would fail.
    EXPECT_EQ(Value(Stat::MobSpawn), 0.0f);
}

TEST_F(StatControllerTest, StoreDiscountAnnouncesEveryRecalculationOnce) {
    int calls = 0;
    // The key, made of the address and the number, gives the handler an identity. By it the second
    // += is recognised as a repeat and the later -= finds the entry.
    const engine::Action handler = engine::Action::Keyed(&calls, 1, [&calls] { ++calls; });
    StatController::StoreDiscountUpdated += handler;
    StatController::StoreDiscountUpdated += handler;  // a handler is on the list once
    EXPECT_EQ(StatController::StoreDiscountUpdated.Count(), 1u);

    StatController::UpdatePlayerStat(Stat::StoreDiscount, kSkill, 10.0f);
    EXPECT_EQ(calls, 1);
    // The event follows the recalculation, not a change of value, so listeners must cope with
    // being told the same discount twice.
    StatController::UpdatePlayerStat(Stat::StoreDiscount, kSkill, 10.0f);  // unchanged value
    EXPECT_EQ(calls, 2);
    StatController::UpdatePlayerStat(Stat::MobSpawn, kSkill, 10.0f);
    EXPECT_EQ(calls, 2);
    // The pickaxe has no modifier anywhere, yet removing by origin still recalculates the stats,
    // and StoreDiscount raises its event once.
    StatController::RemoveAllStatModifiersForOrigin(kPickaxe);  // every stat once
    EXPECT_EQ(calls, 3);

    // The list is static while the handler refers to the local calls, so it has to come off before
    // the test returns.
    StatController::StoreDiscountUpdated -= handler;
    StatController::CalculateStat(Stat::StoreDiscount);
    EXPECT_EQ(calls, 3);
}

TEST_F(StatControllerTest, ChestFindCountLowersTheDiscoveryGoal) {
    struct Case {
        float stat;
        int32_t goal;
    };
    // The goal starts at 1000 and falls by the whole part of the stat: 250.7 takes off 250 and
    // gives 750. It stops at 100 for 5000, and a negative stat does not raise it above 1000.
    for (const Case c : {Case{0.0f, 1000}, Case{250.7f, 750}, Case{5000.0f, 100}, Case{-50.0f, 1000}}) {
        SCOPED_TRACE(c.stat);
        // The same source is used each time, so a case replaces the previous value and does not
        // add to it.
        StatController::UpdatePlayerStat(Stat::ChestFindCount, kSkill, c.stat);
        ASSERT_NE(ChestDiscoverController::instance(), nullptr);
        EXPECT_EQ(ChestDiscoverController::instance()->wallBrokenRequired, c.goal);
    }
}

TEST_F(StatControllerTest, LuckReweightsEveryBiomeTableAndTheBiomeInPlay) {
    // Sets only the base values. BlockCurrentWeight is left for the Luck recalculation to fill in.
    auto block = [](BlockIndex type, int32_t weight, float luckWeight) {
        Block b;
        b.BlockType = type;
        b.BlockBaseWeight = weight;
        b.BlockBaseLuckWeight = luckWeight;
        return b;
    };
    const auto first = static_cast<BlockIndex>(0), second = static_cast<BlockIndex>(1);
    auto& tables = GameBalance::gameBalance->BiomeDef;
    // Replacing the tables keeps the expected weights independent of the real balance. A luck
    // weight of 0 marks a block that Luck must not touch.
    tables[Biomes::Plain] = {{first, block(first, 10, 1.0f)}, {second, block(second, 50, 0.0f)}};
    tables[Biomes::Desert] = {{first, block(first, 7, 0.5f)}};

    // The current weight is the base weight plus Luck times the luck weight, cut to a whole
    // number. Desert is not in play, but its table is reweighted too.
    StatController::UpdatePlayerStat(Stat::Luck, kSkill, 2.5f);

    EXPECT_EQ(tables[Biomes::Plain][first].BlockCurrentWeight, 12);  // 10 + 2.5, truncated
    EXPECT_EQ(tables[Biomes::Plain][second].BlockCurrentWeight, 50);
    EXPECT_EQ(tables[Biomes::Desert][first].BlockCurrentWeight, 8);  // 7 + 1.25
    const Biome& plain = BiomeController::CurrentBiome();
    // Stops the test before currentBlocks[0] is read from a list of the wrong size.
    ASSERT_EQ(plain.currentBlocks.size(), 2u);
    EXPECT_EQ(plain.currentBlocks[0]->BlockCurrentWeight, 12);
    // The total is taken from the truncated weights, 12 + 50, and has to be renewed along with
    // them.
    EXPECT_EQ(plain.CurrentTotalBlockWeight, 62);

    // 10 - 30 gives -20. It is worked out from the base weight; starting from the current 12 would
    // give -18.
    StatController::UpdatePlayerStat(Stat::Luck, kSkill, -30.0f);
    EXPECT_EQ(tables[Biomes::Plain][first].BlockCurrentWeight, -20) << "no lower bound here";
}

} // namespace
