// The furnace: recipe costs with the discount, starting, the 0.1 s craft ticks and hand-out,
// cancelling, time away, loading and saving its work, and the ad boost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "items/FurnaceController.h"
#include "mining/BlockCatalog.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/StatController.h"
#include "store/IAPController.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"

namespace {

using engine::Action;
using engine::GameObject;

// A 10 s block from 4 dirt, a 100 s block from 2 stone, a 1 s block from 1 sand; wood has no recipe.
const char* kRecipes = R"({"blocks": [
  {"name": "Dirt", "biome": "Plain", "color": "#7A5230"},
  {"name": "Wood", "biome": "Plain", "color": "#9C7A45"},
  {"name": "Pumpkin", "biome": "Plain", "color": "#E08A1E", "recipe": [{"block": "Dirt", "number": 4}], "furnaceSeconds": 10},
  {"name": "Stone", "biome": "Plain", "color": "#808080"},
  {"name": "Gold", "biome": "Cave", "color": "#F2C94C", "recipe": [{"block": "Stone", "number": 2}], "furnaceSeconds": 100},
  {"name": "Sand", "biome": "Desert", "color": "#E0D090"},
  {"name": "Glass", "biome": "Desert", "color": "#C0E0F0", "recipe": [{"block": "Sand", "number": 1}], "furnaceSeconds": 1}
]})";

// Tests the furnace's rules on a small catalog with round numbers and no user interface. Orders,
// boosts and the inventory live in static state, while the FurnaceController component supplies
// the ticks, which most tests call by hand to count them exactly. A block that comes out raises
// FurnaceOpComplete, except the last of an order, which raises FurnaceConversionDone instead; a
// cancel raises the latter too. The two static counters record these events and TicksToNextBlock
// waits on their sum.
class FurnaceTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The recipes are registered before the data table is loaded from them, and both before
        // the furnace exists, so that it never sees another catalog.
        ASSERT_TRUE(BlockCatalog::RegisterResourcesFromText(kRecipes));
        BlockCatalog::LoadBlockDataTable();
        analytics = &tw::test::FakeAnalytics::Install();
        furnace = FurnaceController::CreateInScene();
        FurnaceController::FurnaceOpComplete += Action(&CountBlock);
        FurnaceController::FurnaceConversionDone += Action(&CountDone);
        // The counters are static and would otherwise carry over from the test before.
        blocksDone = conversionsDone = 0;
    }
    static void CountBlock() { ++blocksDone; }
    static void CountDone() { ++conversionsDone; }
    // Adds to what is held. Tests that need an exact count write activeBlockInventory directly.
    static void Give(BlockIndex b, int32_t n) { GameData::AddBlockToInventory(b, n, false, 0); }
    static int32_t Held(BlockIndex b) { return GameData::GetBlockCount(b); }
    static void SetStat(Stat s, float v) { StatController::CalculatedStats[s] = v; }
    // Ticks until the block in progress is handed out (or the work ends); how many it took.
    int TicksToNextBlock() {
        // Both counters are summed because the last block of an order raises the other event;
        // watching blocksDone alone would miss it.
        const int before = blocksDone + conversionsDone;
        int ticks = 0;
        // The limit makes a furnace that never finishes fail the test with a wrong count and not
        // hang it.
        while (blocksDone + conversionsDone == before && ticks < 100000) {
            furnace->FurnaceTick();
            ++ticks;
        }
        return ticks;
    }
    // Valid only while an order is running; callers check FurnaceActive() or start one first.
    const FurnaceController::FurnaceOperation& Op() const { return *FurnaceController::CurrentOperation; }

    static inline int blocksDone = 0, conversionsDone = 0;
    tw::test::FakeAnalytics* analytics = nullptr;
    FurnaceController* furnace = nullptr;
};

TEST_F(FurnaceTest, ThreeBlocksComeOutOneAfterAnotherThenTheWorkEndsAndIsReported) {
    Give(BlockIndex::Dirt, 12);
    // Three Pumpkins at 4 dirt each take all 12 at the start, so nothing can run short halfway
    // through.
    ASSERT_TRUE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 3));
    EXPECT_EQ(Held(BlockIndex::Dirt), 0) << "the whole order is paid at once";
    EXPECT_EQ(FurnaceController::SelectedBlock, BlockIndex::Wood) << "starting does not change the target";
    // Single-precision times: 10 s is exactly a hundred 0.1 s ticks.
    for (int block = 1; block <= 3; ++block) {
        SCOPED_TRACE(block);
        EXPECT_EQ(TicksToNextBlock(), 100);
        EXPECT_EQ(Held(BlockIndex::Pumpkin), block);
        // The third block raises the done event and not the per-block one, so blocksDone stops at
        // 2 while the inventory reaches 3.
        EXPECT_EQ(blocksDone, std::min(block, 2));
        EXPECT_EQ(conversionsDone, block == 3 ? 1 : 0);
    }
    EXPECT_FALSE(FurnaceController::FurnaceActive());
    EXPECT_EQ(RecordsController::GetIntRecord(Record::FurnaceCrafts), 3);
    // One event for the whole order, sent at its end with the ordered count as its value, and not
    // one for each block.
    ASSERT_EQ(analytics->Count("FurnaceEvent"), 1);
    const auto& p = analytics->events.back().parameters;
    EXPECT_EQ(std::get<std::string>(p.at("content")), "Use");
    EXPECT_EQ(std::get<std::string>(p.at("type")), "Pumpkin");
    EXPECT_EQ(std::get<int32_t>(p.at("value")), 3);
    EXPECT_EQ(std::get<std::string>(p.at("extra")), "None");
    EXPECT_TRUE(engine::Debug::Contains("Furnace made 1 Pumpkin, 0 to go"));
}

TEST_F(FurnaceTest, TheTimerDrivesTheWorkAndStopsWithTheFurnace) {
    // The other tests tick the furnace by hand; here the real timer does it, so its first delay
    // and its stopping can be seen.
    GameObject::Create("TimerController")->AddComponent<TimerController>();
    Give(BlockIndex::Dirt, 8);
    ASSERT_TRUE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 2));
    // One second of delay and a hundred ticks 0.1 s apart bring the first block out at about 11 s.
    // The second would need some 10 s more, so 12 s give exactly one.
    RunFor(12.0, 0.05);  // the first tick comes after 1 s
    EXPECT_EQ(Held(BlockIndex::Pumpkin), 1);
    // A furnace that is gone is never called again; the work waits for the next one.
    engine::Object::Destroy(furnace->gameObject());
    // Destruction takes effect with the frame, so the time left is read only after it.
    Frames(1);
    const float left = Op().RemainingCraftTime;
    // Twenty seconds would be enough for the second block if anything still ticked. The order is
    // static and survives its furnace unchanged, hence the exact comparison.
    RunFor(20.0, 0.05);
    EXPECT_EQ(Op().RemainingCraftTime, left);
    EXPECT_EQ(Held(BlockIndex::Pumpkin), 1);
}

// The discount is rounded down on the line total, not per block: 15 % of 4 is 0.6 and waives
// nothing, while 15 % of 40 waives 6 and leaves 34. Even at 100 % a line costs at least 1.
TEST_F(FurnaceTest, TheRecipeDiscountIsTakenOnEachWholeLine) {
    struct Case {
        float discount;
        int32_t count, cost;
    };
    // 15 % of 4 waives nothing, of 40 six; a non-zero line never drops below 1.
    const Case cases[] = {{0, 10, 40}, {15, 1, 4}, {15, 10, 34}, {100, 1, 1}, {100, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.discount << "% on " << c.count);
        SetStat(Stat::FurnaceRecipeDiscount, c.discount);
        const auto costs = FurnaceController::RecipeCost(BlockIndex::Pumpkin, c.count);
        ASSERT_EQ(costs.size(), 1u);
        EXPECT_EQ(costs[0].amount, c.cost);
        // Holding exactly the cost must be enough and one less must not, which ties CanConvert to
        // the same figure as RecipeCost.
        GameData::activeBlockInventory[engine::EnumIndexOf(BlockIndex::Dirt)] = c.cost;
        EXPECT_TRUE(FurnaceController::CanConvert(BlockIndex::Pumpkin, c.count));
        GameData::activeBlockInventory[engine::EnumIndexOf(BlockIndex::Dirt)] = c.cost - 1;
        EXPECT_FALSE(FurnaceController::CanConvert(BlockIndex::Pumpkin, c.count));
    }
    // The most that can be paid: 34 dirt make 10 at 15 % (the waived blocks pay for more).
    SetStat(Stat::FurnaceRecipeDiscount, 15);
    GameData::activeBlockInventory[engine::EnumIndexOf(BlockIndex::Dirt)] = 34;
    EXPECT_EQ(FurnaceController::ConvertableQuantity(BlockIndex::Pumpkin), 9);
    EXPECT_TRUE(FurnaceController::CanConvert(BlockIndex::Pumpkin, 10));
    SetStat(Stat::FurnaceRecipeDiscount, 0);
    // Without a discount 34 dirt make 34 / 4 = 8 blocks. These take 32, and the 2 left over stay
    // in the inventory.
    EXPECT_EQ(FurnaceController::ConvertableQuantity(BlockIndex::Pumpkin), 8);
    EXPECT_TRUE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 8));
    EXPECT_EQ(Held(BlockIndex::Dirt), 2);
}

// Each refusal must leave the inventory as it was; the final counts check that for all the
// attempts together.
TEST_F(FurnaceTest, StartingIsRefusedWhileBusyShortOrWithoutARecipe) {
    Give(BlockIndex::Dirt, 3);
    Give(BlockIndex::Wood, 100);
    EXPECT_FALSE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 1)) << "3 of 4 dirt";
    // Wood has an empty cost list, which would pass a plain "is everything held" test, so a
    // missing recipe has to be refused on its own.
    EXPECT_FALSE(FurnaceController::CanConvert(BlockIndex::Wood, 1)) << "nothing is made from nothing";
    EXPECT_FALSE(FurnaceController::ConvertNum(BlockIndex::Wood, 1));
    EXPECT_EQ(FurnaceController::ConvertableQuantity(BlockIndex::Wood), 0);
    EXPECT_FALSE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 0));
    // Now 8 dirt are held and the first order takes 4. The remaining 4 would pay for a second, so
    // it is the running order alone that refuses it.
    Give(BlockIndex::Dirt, 5);
    ASSERT_TRUE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 1));
    EXPECT_FALSE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 1)) << "one conversion at a time";
    EXPECT_EQ(Held(BlockIndex::Dirt), 4);
    EXPECT_EQ(Held(BlockIndex::Wood), 100);
}

TEST_F(FurnaceTest, CancellingRefundsWhatIsNotYetMade) {
    Give(BlockIndex::Dirt, 20);
    ASSERT_TRUE(FurnaceController::ConvertNum(BlockIndex::Pumpkin, 5));
    TicksToNextBlock();
    TicksToNextBlock();
    // Thirty ticks put the third block 3 s into its 10 s. Time already spent does not reduce the
    // refund: 3 blocks not made x 4 dirt = 12.
    for (int i = 0; i < 30; ++i) furnace->FurnaceTick();  // the third block is under way
    FurnaceController::CancelOps();
    EXPECT_EQ(Held(BlockIndex::Pumpkin), 2) << "the made ones stay";
    EXPECT_EQ(Held(BlockIndex::Dirt), 12) << "the recipe of the three not made, the one in progress included";
    // A cancel ends the conversion, so listeners are told just as after a normal finish, but no
    // use is reported to analytics.
    EXPECT_EQ(conversionsDone, 1);
    EXPECT_FALSE(FurnaceController::FurnaceActive());
    EXPECT_EQ(analytics->Count("FurnaceEvent"), 0) << "a cancel is not a use";
    FurnaceController::CancelOps();
    EXPECT_EQ(conversionsDone, 1) << "idle: nothing to refund, no event";
    EXPECT_EQ(Held(BlockIndex::Dirt), 12);
}

// Time away first finishes the block in progress and then counts whole blocks at their unboosted
// time. With 3 s left and 25 s away, the first block leaves 22 s, which pay for two more. The 2 s
// left over are dropped, so the next block starts at its full 10 s.
TEST_F(FurnaceTest, TimeAwayPaysWholeBlocksByTheBaseTime) {
    struct Case {
        int32_t queue, away;
        int32_t made;
        float leftOnBlock;  // of the block in progress after the pay, when the work goes on
    };
    // 5 blocks, 3 s left on the one in progress, 10 s each.
    const Case cases[] = {{5, 25, 3, 10.0f}, {5, 1000, 5, 0}, {5, 2, 0, 1.0f}, {1, 1000, 1, 0}, {5, 3, 1, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.queue << " left, " << c.away << " s away");
        GameData::activeBlockInventory[engine::EnumIndexOf(BlockIndex::Pumpkin)] = 0;
        // Loading replaces any work left from the case before, so the cases need no cancel in
        // between.
        FurnaceController::SetupFromLoad(BlockIndex::Pumpkin, 3, c.queue, c.queue);
        FurnaceController::HandleIdleReturnTime(c.away);
        EXPECT_EQ(Held(BlockIndex::Pumpkin), c.made);
        EXPECT_EQ(FurnaceController::CraftQueueSize(), c.queue - c.made);
        if (FurnaceController::FurnaceActive()) {
            EXPECT_FLOAT_EQ(Op().RemainingCraftTime, c.leftOnBlock);
        }
    }
    // A boost does not speed up the blocks made while away.
    FurnaceController::SetupFromLoad(BlockIndex::Pumpkin, 3, 5, 5);
    // At x8 a Pumpkin takes 10 / 8 = 1.25 s and all five would be ready within 25 s. Getting 3
    // again shows that the base time was used.
    furnace->ActivateBoost(7200, FurnaceBoostLevel::x8);
    GameData::activeBlockInventory[engine::EnumIndexOf(BlockIndex::Pumpkin)] = 0;
    FurnaceController::HandleIdleReturnTime(25);
    EXPECT_EQ(Held(BlockIndex::Pumpkin), 3);
}

TEST_F(FurnaceTest, LoadedWorkGoesOnAndBadWorkLeavesTheFurnaceIdle) {
    // No time left on the block in progress: it comes out at once and the next one starts.
    FurnaceController::SetupFromLoad(BlockIndex::Pumpkin, 0, 2, 4);
    EXPECT_EQ(Held(BlockIndex::Pumpkin), 1);
    EXPECT_EQ(FurnaceController::CraftQueueSize(), 1);
    EXPECT_FLOAT_EQ(Op().RemainingCraftTime, 10.0f);
    // Unlike starting an order, loading one does move the target to the block being made.
    EXPECT_EQ(FurnaceController::SelectedBlock, BlockIndex::Pumpkin);
    // Saving 7.9 s left keeps 7, and the load goes on from there.
    FurnaceController::CurrentOperation->RemainingCraftTime = 7.9f;
    EncryptPrefs r = EncryptPrefs::Snapshot();
    EXPECT_TRUE(r.furnaceWasActive);
    // Saving keeps whole seconds and cuts the rest off, so a save and load can shorten the block
    // in progress by less than a second but never lengthen it.
    EXPECT_EQ(r.furnaceRemainingSecondsOnOp, 7);
    EXPECT_EQ(r.furnaceQueueCount, 1);
    EXPECT_EQ(r.furnaceQueueTotal, 2) << "a loaded operation's total is its count at the load";
    // Clears the running order, so that the one found after the load must have come from the
    // record.
    FurnaceController::CancelOps();
    GameData::LoadData(r, false);
    ASSERT_TRUE(FurnaceController::FurnaceActive());
    EXPECT_FLOAT_EQ(Op().RemainingCraftTime, 7.0f);
    // With 7 s left of 10 the value is 0.7: it is the share still to go, not the share done, and
    // it falls towards 0.
    EXPECT_FLOAT_EQ(FurnaceController::CurrentOpFloatProgress(), 0.7f) << "measured against the base time";

    struct Bad {
        const char* what;
        void (*spoil)(EncryptPrefs&);
    };
    // Each entry spoils one field of a good record, so a failure points to the check for that
    // field. A bad order must also clear the work already running: the first case starts with the
    // furnace active from the load above.
    const Bad bad[] = {
        {"negative count", [](EncryptPrefs& p) { p.furnaceQueueCount = -3; }},
        {"negative total", [](EncryptPrefs& p) { p.furnaceQueueTotal = -1; }},
        {"negative time", [](EncryptPrefs& p) { p.furnaceRemainingSecondsOnOp = -5; }},
        {"no such block", [](EncryptPrefs& p) { p.furnaceBlock = static_cast<BlockIndex>(9999); }},
        {"a block without a recipe", [](EncryptPrefs& p) { p.furnaceBlock = BlockIndex::Wood; }},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        EncryptPrefs spoilt = r;
        // A marker value outside the furnace's fields. Finding it after the load shows that a bad
        // order does not abort the rest of the record.
        spoilt.currentPicks = 4321;
        b.spoil(spoilt);
        // Without this, the message logged for one case would satisfy the check of the next.
        engine::Debug::ClearCaptured();
        GameData::LoadData(spoilt, false);
        EXPECT_FALSE(FurnaceController::FurnaceActive());
        EXPECT_EQ(GameData::currentPicks, 4321) << "the rest of the record loads";
        EXPECT_TRUE(engine::Debug::Contains("the furnace is left idle"));
    }
}

// The base time is divided by the level, but a boosted time does not go below 0.5 s: 1 s at x3
// would be 0.33 s and becomes 0.5 s. The limit belongs to the boost, so with None a time of 0.2 s
// stays as it is.
TEST_F(FurnaceTest, BoostLevelsShortenTheCraftTime) {
    struct Case {
        float seconds;
        FurnaceBoostLevel level;
        float reduced;
    };
    const Case cases[] = {{100, FurnaceBoostLevel::x2, 50},   {90, FurnaceBoostLevel::x3, 30}, {100, FurnaceBoostLevel::x4, 25},
                          {100, FurnaceBoostLevel::x8, 12.5f}, {100, FurnaceBoostLevel::x10, 10}, {1, FurnaceBoostLevel::x3, 0.5f},
                          {0.2f, FurnaceBoostLevel::None, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " " << engine::EnumName(c.level));
        EXPECT_FLOAT_EQ(FurnaceController::ReducedTimeFromBoost(c.seconds, c.level), c.reduced);
    }
    // The stats take their percent of what the boost left, one after the other, down to 0.1 s.
    furnace->ActivateBoost(100, FurnaceBoostLevel::x2);
    SetStat(Stat::FurnaceTimers, 50);
    // The x2 boost makes 50 of 100 and the 50 % stat halves that to 25; the second stat then
    // halves it again to 12.5. Adding the two percentages up would have given nothing left.
    EXPECT_FLOAT_EQ(FurnaceController::BoostedCraftTimeFromTotalTime(100), 25);
    SetStat(Stat::TempFurnaceTimers, 50);
    EXPECT_FLOAT_EQ(FurnaceController::BoostedCraftTimeFromTotalTime(100), 12.5f);
    SetStat(Stat::TempFurnaceTimers, 100);
    // 1 s becomes 0.5 s by the boost and 0.25 s by the first stat, then 0 by the 100 % stat. The
    // 0.1 s floor, one craft tick, catches it.
    EXPECT_FLOAT_EQ(FurnaceController::BoostedCraftTimeFromTotalTime(1), 0.1f);
    SetStat(Stat::FurnaceTimers, 0);
    SetStat(Stat::TempFurnaceTimers, 0);
    IAPController::subscribedNow = true;
    // The ad boost of x2 is still running here, yet the result is 100 / 10 and not 100 / 20: the
    // two do not multiply.
    EXPECT_FLOAT_EQ(FurnaceController::BoostedCraftTimeFromTotalTime(100), 10) << "the subscriber's x10 replaces the ad boost";
}

// A boost lowers the time left to the boosted full time when that is shorter, and otherwise leaves
// it alone. With 90 s left of 100, x2 gives 50 and not 45.
TEST_F(FurnaceTest, AnAdBoostShortensTheBlockInProgressAndEndsOnTime) {
    Give(BlockIndex::Stone, 2);
    ASSERT_TRUE(FurnaceController::ConvertNum(BlockIndex::Gold, 1));
    for (int i = 0; i < 100; ++i) furnace->FurnaceTick();  // 90 s left of 100
    furnace->ActivateBoost(3, FurnaceBoostLevel::x2);
    EXPECT_NEAR(Op().RemainingCraftTime, 50.0f, 1e-4);
    EXPECT_NEAR(FurnaceController::CurrentOpFloatProgress(), 0.5f, 1e-6);
    // 150 ticks take 15 s off the 50. The second x2 would again allow up to 50, and 35 is already
    // below that, so boosting repeatedly cannot keep halving one block.
    for (int i = 0; i < 150; ++i) furnace->FurnaceTick();  // 35 s left: a boost now changes nothing
    furnace->ActivateBoost(3, FurnaceBoostLevel::x2);
    // Compared with a tolerance because hundreds of 0.1 s subtractions in single precision add up
    // a small error.
    EXPECT_NEAR(Op().RemainingCraftTime, 35.0f, 1e-3);
    // Three seconds end on the fourth tick, and the block in progress keeps its time.
    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        furnace->BoostTick();
        // The ticks bring the duration from 3 to 2, 1 and 0, and the boost ends on the tick that
        // finds it at 0, hence the fourth.
        EXPECT_EQ(FurnaceController::FurnaceAdBoosted, tick < 4);
    }
    EXPECT_EQ(FurnaceController::BoostLevel, FurnaceBoostLevel::None);
    EXPECT_FALSE(TimerController::IsRunning(FurnaceController::boostTimerName));
    // The end of the boost does not stretch the block in progress back to its unboosted time; the
    // level is read afresh for later blocks.
    EXPECT_NEAR(Op().RemainingCraftTime, 35.0f, 1e-3);
}

TEST_F(FurnaceTest, ABoostOutlivesTheTimeAwayOnlyByWhatIsLeftOfIt) {
    const engine::DateTime then = engine::Clock::UtcNow();
    // Moves the fake clock, so that 100 s have passed since "then" for each of the cases below.
    engine::Clock::Advance(100.0);
    // After a load the saved boost runs again for what is left of it, or not at all.
    furnace->SetupBoostFromResume(then, 150, static_cast<int32_t>(FurnaceBoostLevel::x4));
    EXPECT_EQ(FurnaceController::AdBoostDurationSec, 50);
    EXPECT_EQ(FurnaceController::BoostLevel, FurnaceBoostLevel::x4);
    // Running the duration out and ticking once ends the boost. Otherwise the next check would
    // still see the one resumed here and prove nothing.
    FurnaceController::AdBoostDurationSec = 0;
    furnace->BoostTick();
    // 100 s saved less 100 s away leave 0, and a boost with nothing left is not started.
    furnace->SetupBoostFromResume(then, 100, static_cast<int32_t>(FurnaceBoostLevel::x4));
    EXPECT_FALSE(FurnaceController::FurnaceAdBoosted);
    // 400 s would still be left here, so it is the unknown level alone that keeps the boost from
    // starting.
    furnace->SetupBoostFromResume(then, 500, 77);
    EXPECT_FALSE(FurnaceController::FurnaceAdBoosted) << "a level that is none of ours";
    // After a pause the running boost loses the time away and one tick.
    furnace->ActivateBoost(130, FurnaceBoostLevel::x3);
    // Without a duration and level the call works on the boost already running: 130 - 100 - 1 =
    // 29. One of 60 s is used up by the same absence and ends.
    furnace->SetupBoostFromResume(then);
    EXPECT_EQ(FurnaceController::AdBoostDurationSec, 29);
    furnace->ActivateBoost(60, FurnaceBoostLevel::x3);
    furnace->SetupBoostFromResume(then);
    EXPECT_FALSE(FurnaceController::FurnaceAdBoosted);
}

// The weights stand for x2, x3, x4 and x8 in that order, and a level is drawn in proportion to its
// weight. The first cases leave just one possible result, so they hold whatever the random numbers
// are.
TEST_F(FurnaceTest, TheBoostRollFollowsTheWeights) {
    struct Case {
        std::vector<int32_t> weights;
        FurnaceBoostLevel only;
    };
    // Fewer than four weights, or nothing to draw from, give x2; negative weights count as 0.
    const Case cases[] = {{{5, 5, 2}, FurnaceBoostLevel::x2},
                          {{0, 0, 0, 0}, FurnaceBoostLevel::x2},
                          {{-5, -1, 0, 0}, FurnaceBoostLevel::x2},
                          {{-5, 0, 0, 1}, FurnaceBoostLevel::x8},
                          {{0, 3, -2, 0}, FurnaceBoostLevel::x3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.weights));
        GameBalance::gameBalance->FurnaceAdBoostWeights = c.weights;
        // Repeated draws, because a level with weight 0 that could still come up might not show in
        // a single roll.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(FurnaceController::RollForBoostLevel(), c.only);
    }
    // The weights add up to 13, so 1300 draws give about 500, 500, 200 and 100. The checks compare
    // only roughly, x2 against x4, to hold for practically any run of random numbers.
    GameBalance::gameBalance->FurnaceAdBoostWeights = {5, 5, 2, 1};
    // One slot for each level value, None at 0 to x10 at 5, so a level that must not be rolled is
    // counted too and does not write past the array.
    int seen[6] = {};
    for (int i = 0; i < 1300; ++i) ++seen[static_cast<int>(FurnaceController::RollForBoostLevel())];
    EXPECT_EQ(seen[0] + seen[5], 0) << "None and x10 are never rolled";
    EXPECT_GT(seen[1], seen[3]);
    EXPECT_GT(seen[3], 0);
    EXPECT_GT(seen[4], 0);
}

TEST_F(FurnaceTest, ASecondFurnaceRemovesItself) {
    auto* second = GameObject::Create("Another")->AddComponent<FurnaceController>();
    // Held through a handle, since the extra object destroys itself within the next frame and the
    // raw pointer must not be used after that. The first furnace stays the Instance, so ticks and
    // boosts keep a single owner.
    engine::Handle<GameObject> go(second->gameObject());
    Frames(1);
    EXPECT_FALSE(go);
    EXPECT_EQ(FurnaceController::Instance.get(), furnace);
}

} // namespace
