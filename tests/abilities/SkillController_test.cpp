// The skills: the authored records and trees, the stat curve and caps, the price of a point,
// buying, spending, the reset's refund, the unlocks and transcending.
#include "support/Tutorials.h"
#include "abilities/SkillController.h"

#include <gtest/gtest.h>

#include "abilities/AbilityController.h"
#include "engine/Log.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "state/StatController.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "tutorials/TutorialController.h"

namespace tw::test {
namespace {

using SC = SkillController;

// Each test starts from skills at level 0, trees that never transcended and the authored records
// loaded. The tests then write the game data directly and ask SkillController, or the record
// itself, what follows from it.
class SkillTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics = &FakeAnalytics::Install();
        tw::test::TutorialsDone();
        AbilityController::Init();
        // Both lists are sized by their enums because they are indexed by enum value. They are
        // filled before the skill data is initialised, so no level of an earlier test can reach
        // the stats or unlocks.
        GameData::skillLevels.assign(engine::EnumCount<SkillType>(), 0);
        GameData::skillTreePrestigeLevels.assign(engine::EnumCount<SkillTree>(), 0);
        SC::InitSkillControllerData();
    }
    // Writing through this reference sets the bare level. No point is spent and no effect is
    // refreshed, so a stat that depends on the level has to be refreshed by the test itself.
    static int32_t& Level(SkillType s) { return GameData::skillLevels[static_cast<size_t>(s)]; }
    FakeAnalytics* analytics = nullptr;
};

// A levelable record of its own, to pin the curve and the cap.
SkillScriptableObject CurveRecord() {
    SkillScriptableObject r;
    r.skillType = SkillType::PickDamage;
    r.skillTree = SkillTree::Player;
    r.baseStatMod = 1;
    r.hasStatCrossover = true;
    r.statCrossoverThreshold = 10;
    r.statCrossoverMax = 20;
    r.baseLevelCap = 5;
    r.treePrestigable = true;
    r.prestigeLevelBump = 2;
    return r;
}

TEST_F(SkillTest, EverySkillHasARecordAndEveryTreePassesItsCheck) {
    EXPECT_EQ(SC::Skills().size(), engine::EnumCount<SkillType>());
    ASSERT_EQ(SC::Trees().size(), 3u);
    // Counted over all trees together, so that the total can be held against the number of skills.
    // Positions in a row may be empty and are skipped.
    size_t placed = 0;
    for (const auto& [tree, t] : SC::Trees()) {
        EXPECT_TRUE(t->ValidateSkillTree()) << engine::EnumName(tree);
        EXPECT_GT(t->TotalSkillTreePoints, 0);
        for (const auto& row : t->SkillTreeOrganization)
            for (const SkillScriptableObject* s : {row.Left, row.Middle, row.Right})
                if (s) {
                    ++placed;
                    EXPECT_EQ(s->skillTree, tree) << s->name;
                }
    }
    EXPECT_EQ(placed, engine::EnumCount<SkillType>());
    EXPECT_TRUE(SC::GetSkillData(SkillType::UnlockHopper)->isSingleUnlock());
    EXPECT_TRUE(SC::GetSkillData(SkillType::UnlockCrit)->isParent);
    EXPECT_FALSE(engine::Debug::Contains("Skill data:"));
}

TEST_F(SkillTest, TheCurveBendsAtItsThresholdAndTheCapRisesWithTranscends) {
    const SkillScriptableObject r = CurveRecord();
    // Up to level 10 the value equals the level. Beyond it the values fit 10 + 10 x d / (d + 8),
    // with d the levels above 10. Level 12 gives 10 + 10 x 2 / 10 = 12, and level 20 gives 10 + 10
    // x 10 / 18 = 15.5556.
    const struct { int32_t level; float value; } curve[] = {
        {0, 0}, {1, 1}, {10, 10}, {11, 11.1111f}, {12, 12}, {15, 13.8462f}, {20, 15.5556f}, {100, 19.1837f}};
    for (const auto& c : curve) EXPECT_NEAR(r._statForLevel(c.level), c.value, 1e-4f) << c.level;
    // The bent part only approaches its maximum: even at level 100000 the value stays just under
    // 20.
    EXPECT_LT(r._statForLevel(100000), 20.0f);

    GameData::skillTreePrestigeLevels[static_cast<size_t>(SkillTree::Player)] = 3;
    // The base cap of 5 rises by 2 with each of the three transcends: 5 + 3 x 2 = 11. Level 10 is
    // therefore still open and 11 is the last.
    EXPECT_EQ(r.CurrentMaxUnlockLevel(), 11);
    Level(SkillType::PickDamage) = 10;
    EXPECT_FALSE(r.IsMaxLevel());
    Level(SkillType::PickDamage) = 11;
    EXPECT_TRUE(r.IsMaxLevel());
}

TEST_F(SkillTest, BoostLevelsCountOnlyOnceTheSkillIsBought) {
    SkillScriptableObject& r = *SC::GetSkillData(SkillType::PickDamage);
    // The boost is given while the skill is still at level 0. It must neither count as a level nor
    // move the preview, which shows level 1 and not level 4.
    SC::ModifySkillBoost(SkillType::PickDamage, 3, true);
    EXPECT_EQ(r.CurrentLevel(), 0);
    EXPECT_EQ(r.StatValue(), 0);
    EXPECT_EQ(r.NextLevelStatValue(), r._statForLevel(1));
    Level(SkillType::PickDamage) = 2;
    // Once two levels are bought the boost of 3 joins them: 2 + 3 = 5.
    EXPECT_EQ(r.CurrentLevel(), 5);
    // The level was written directly, so the shared stat table does not know of it until the
    // effect is refreshed.
    SC::RefreshSkillEffect(SkillType::PickDamage);
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[r.statType], r._statForLevel(5));
    EXPECT_EQ(r.StatValueString(), "+50%");
}

TEST_F(SkillTest, APointCostsAlongTheCurveAndIsBoughtWithPicks) {
    // The rows lie on both sides of the places where the curve changes, between 10 and 11 and
    // around 90. From 89 to 90 the price rises by about 8.8 percent, from 90 to 91 by only about
    // 3.5.
    const struct { int32_t earned; double price; } prices[] = {
        {0, 100}, {1, 281}, {10, 35916}, {11, 177147}, {89, 46489608554}, {90, 50565036825}, {91, 52344333320}, {100, 59175904767}};
    for (const auto& p : prices) {
        GameData::skillPointsEarned = p.earned;
        SC::RefreshSkillPointCost();
        EXPECT_NEAR(SC::NextSkillPointCost, p.price, 1.0) << p.earned;
    }
    // A new balance moves the price but not the stored crossover price.
    GameBalance::gameBalance->MidExp = 5.0;
    GameData::skillPointsEarned = 90;
    SC::RefreshSkillPointCost();
    EXPECT_NEAR(SC::NextSkillPointCost, 50565036825, 1.0);

    // Back to the first point, which costs 100. So 99 picks are refused, and 150 leave 50.
    GameData::skillPointsEarned = 0;
    SC::RefreshSkillPointCost();
    GameData::currentPicks = 99;
    EXPECT_FALSE(SC::CanPurchaseSkillPoint());
    EXPECT_FALSE(SC::PurchaseSkillPoint());
    GameData::currentPicks = 150;
    EXPECT_TRUE(SC::CanPurchaseSkillPoint());
    // A pending tutorial turns the question whether a point can be bought to no, but the purchase
    // itself does not ask about it and still goes through. Callers that must respect the tutorial
    // have to ask first.
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    EXPECT_FALSE(SC::CanPurchaseSkillPoint());
    EXPECT_TRUE(SC::PurchaseSkillPoint());
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 50);
    EXPECT_EQ(GameData::skillPointsEarned, 1);
    EXPECT_EQ(GameData::skillPointsPending, 1);
    // No refresh is called here: the purchase itself has moved the price on to that of the second
    // point.
    EXPECT_NEAR(SC::NextSkillPointCost, 281, 1.0);
    // The purchase refused at 99 picks sent no event, so only the successful one is counted.
    EXPECT_EQ(analytics->Count("SkillPointEvent"), 1);
}

TEST_F(SkillTest, SpendingRaisesTheLevelAndASingleUnlockIsBoughtOnce) {
    GameData::skillPointsPending = 2;
    EXPECT_TRUE(SC::SpendPointOnSkill(SkillType::UnlockCrit));
    EXPECT_TRUE(GameData::critUnlocked);
    // Buying the unlock a second time fails and takes nothing, which is why one of the two points
    // is still there for CritChance.
    EXPECT_FALSE(SC::SpendPointOnSkill(SkillType::UnlockCrit));
    EXPECT_EQ(GameData::skillPointsPending, 1);
    EXPECT_TRUE(SC::GetSkillData(SkillType::CritChance)->IsParentReqMet());
    EXPECT_TRUE(SC::SpendPointOnSkill(SkillType::CritChance));
    EXPECT_FALSE(SC::SpendPointOnSkill(SkillType::CritChance));  // nothing pending
    EXPECT_EQ(SC::GetSkillLevel(SkillType::CritChance), 1);
    EXPECT_GT(StatController::CalculatedStats[Stat::CriticalChance], 0.0f);
}

TEST_F(SkillTest, AResetRefundsThePointsBoughtAndLocksTheUnlocks) {
    // 10 bought, 5 from chests, all 15 spent.
    GameData::skillPointsEarned = 10;
    GameData::skillPointsPending = 15;
    // Three unlocks and the twelve levels below use up all 15 points.
    for (SkillType s : {SkillType::AddAbilitySlot, SkillType::UnlockCrit, SkillType::UnlockFurnace})
        ASSERT_TRUE(SC::SpendPointOnSkill(s));
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(SC::SpendPointOnSkill(SkillType::PickDamage));
    EXPECT_TRUE(AbilityController::IsSpecialSlotUnlocked(AbilityController::OriginSlot::SkillTree));
    EXPECT_GT(StatController::CalculatedStats[Stat::ActiveDamage], 0.0f);

    SC::ResetSkillPoints();
    // The refund follows the number of points bought, not the number spent. Fifteen were spent but
    // ten were bought, so ten come back.
    EXPECT_EQ(GameData::skillPointsPending, 10);  // the chests' 5 are not returned
    EXPECT_EQ(GameData::skillPointsEarned, 10);
    // This skill stands at level 1 after the reset although the test never spent a point on it, so
    // a reset does not leave every skill at 0.
    EXPECT_EQ(SC::GetSkillLevel(SkillType::UnlockHopper), 1);
    EXPECT_TRUE(GameData::hopperUnlocked);
    EXPECT_FALSE(GameData::critUnlocked);
    EXPECT_FALSE(GameData::furnaceUnlocked);
    EXPECT_FALSE(AbilityController::IsSpecialSlotUnlocked(AbilityController::OriginSlot::SkillTree));
    EXPECT_EQ(StatController::CalculatedStats[Stat::ActiveDamage], 0.0f);
}

TEST_F(SkillTest, TranscendingCostsPearlsUpToTheCapAndWaitsForThePrestigeLevel) {
    // The cost equals the tree's level, but never falls below 1 or rises above 15: level 0 costs 1
    // and level 40 costs 15.
    const struct { int32_t level; int32_t cost; } costs[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {15, 15}, {40, 15}};
    for (const auto& c : costs) {
        GameData::skillTreePrestigeLevels[static_cast<size_t>(SkillTree::Chest)] = c.level;
        EXPECT_EQ(SC::TranscendCostForTree(SkillTree::Chest), c.cost) << c.level;
    }
    // The loop leaves the Chest tree at level 40 while Idle is still at 0 from the set-up. The
    // same prestige level therefore refuses the one and allows the other.
    PrestigeController::Level = 40;
    EXPECT_FALSE(SC::TreeIsTranscendable(SkillTree::Chest));
    EXPECT_TRUE(SC::TreeIsTranscendable(SkillTree::Idle));
}

TEST_F(SkillTest, ABadRecordIsLoggedAndItsLookupsFail) {
    // The text replaces the records loaded in the set-up. It holds a skill defined twice, a child
    // without parents and a tree that places one skill in two positions, and each must be logged
    // without stopping the rest.
    SC::RegisterResourcesFromText(R"({"skills": [
        {"SkillType": "PickDamage", "SkillTree": "Player", "skillConfig": "Levelable", "baseLevelCap": 5},
        {"SkillType": "PickDamage", "SkillTree": "Player", "skillConfig": "Levelable"},
        {"SkillType": "CritChance", "SkillTree": "Player", "skillConfig": "Levelable", "isChild": true}],
      "trees": [{"SkillTree": "Player", "SkillTreeOrganization": [
        {"RowNumber": 1, "Left": "PickDamage", "Middle": "PickDamage"}]}]})", "test");
    EXPECT_TRUE(engine::Debug::Contains("PickDamage is defined twice"));
    EXPECT_TRUE(engine::Debug::Contains("CritChance is a child without parents"));
    // Of the two definitions one stays usable, while the child without parents is dropped
    // altogether and its lookup gives null.
    EXPECT_NE(SC::GetSkillData(SkillType::PickDamage), nullptr);
    EXPECT_EQ(SC::GetSkillData(SkillType::CritChance), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("Found Duped Skill: PickDamage"));
    GameData::skillPointsPending = 1;
    EXPECT_FALSE(SC::SpendPointOnSkill(SkillType::CritChance));
    // Spending on a skill that has no record must be refused before the point is taken.
    EXPECT_EQ(GameData::skillPointsPending, 1);
}

} // namespace
} // namespace tw::test
