// The chest drop records: the built-in tables and a balance document's replacement of them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "core/RecordCodec.h"
#include "state/GameBalance.h"
#include "support/EngineTest.h"

namespace {

using Json = codec::Json;

// Reads chest records through the whole balance document, so the tests cover the same path for
// parsing, defaults and errors as a full balance.
class ChestDropsTest : public tw::test::EngineTest {
protected:
    // The built-in balance's document with its chest part replaced.
    static std::shared_ptr<GameBalance> Read(const Json& chestDef, std::string& error) {
        GameBalance record;
        Json doc = Json::parse(GameBalance::SerializeGameBalanceToString(record));
        // Assigning the key drops the built-in chest part entirely. Whatever a test leaves out is
        // missing from the document, and the rest of it stays valid, so an error can be traced to
        // the chest part.
        doc["ChestDef"] = chestDef;
        // The result is null when the document is refused, and the error then names the path of
        // the bad value.
        return GameBalance::DeserializeGameBalance(doc.dump(), error);
    }
};

TEST_F(ChestDropsTest, KindsUnlockInTheirRecordsTime) {
    const ChestDrops drops;
    const std::pair<ChestSize, int32_t> cases[] = {
        {ChestSize::iron, 7200},          {ChestSize::silver, 18000}, {ChestSize::gold, 36000},
        {ChestSize::diamond, 57600},      {ChestSize::supermagical, 86400}, {ChestSize::ender, 108000},
        {ChestSize::tutorial, 5},         {ChestSize::pickaxechest, 3600}, {ChestSize::free, 10800},
    };
    for (const auto& [kind, seconds] : cases) {
        SCOPED_TRACE(engine::EnumName(kind));
        ASSERT_NE(drops.FindDropData(kind), nullptr);
        EXPECT_EQ(drops.FindDropData(kind)->UNLOCK_DURATION, seconds);
    }
    // Walks the whole enum instead of a list, so a premium kind added later is held to the same
    // time. The pickaxe chest counts as premium but has its own 3600 seconds, checked above.
    for (ChestSize kind : engine::EnumValues<ChestSize>()) {
        if (!ChestController::IsIAPChest(kind) || kind == ChestSize::pickaxechest) continue;
        SCOPED_TRACE(engine::EnumName(kind));
        EXPECT_EQ(drops.FindDropData(kind)->UNLOCK_DURATION, 7200) << "every premium chest but the pickaxe chest";
    }
}

// One or two values of every table, read through the kinds that map to the records.
TEST_F(ChestDropsTest, TheBuiltInTablesHoldTheirValues) {
    const ChestDrops d;
    // Returns a copy of the record, so a check can read a field without keeping a pointer. The
    // kind must have an entry in the map, as the pointer is used unchecked.
    auto of = [&d](ChestSize k) { return *d.FindDropData(k); };
    EXPECT_EQ(d.ChestDropsBySize.size(), engine::EnumCount<ChestSize>());
    // Timing and limits.
    EXPECT_EQ(of(ChestSize::winter_premium).SPECIFIC_BLOCK_MIN, 8);
    EXPECT_EQ(of(ChestSize::winter_premium).BLOCK_FUTURE_RARE_ROLL_NUM, 4);
    EXPECT_EQ(of(ChestSize::diamond).BLOCK_RARE_NUM, 2);
    EXPECT_TRUE(of(ChestSize::ender).RESTRICT_DROPS);
    EXPECT_EQ(of(ChestSize::ender).MAX_DROPS, 1);
    EXPECT_EQ(of(ChestSize::ender).DROP_TIER_MIN, 2);
    EXPECT_EQ(of(ChestSize::iron).MAX_DROPS, 100);
    // Block chances and quantities.
    EXPECT_EQ(of(ChestSize::supermagical).BLOCK_FUTURE_COMMON_MIN, 159);
    EXPECT_EQ(of(ChestSize::luckyxlarge).BLOCK_COMMON_MAX, 9000);
    EXPECT_DOUBLE_EQ(of(ChestSize::meatloaf).FUTURE_RARE_CHANCE, 0.025);
    // Items and abilities.
    EXPECT_DOUBLE_EQ(of(ChestSize::meatloaf).PICKAXE_CHANCE, 0.0005);
    EXPECT_EQ(of(ChestSize::supermagical_premium).MTH_BLOCK_COUNT, 10);
    EXPECT_EQ(of(ChestSize::heartlargeprize).ABILITY_NUM_MAX, 4);
    EXPECT_EQ(of(ChestSize::heartlargeprize).T4_ABILITY_WEIGHT, 10);
    EXPECT_EQ(of(ChestSize::ender).T1_ABILITY_WEIGHT, 0);
    // Labels and the shown block.
    EXPECT_EQ(of(ChestSize::luckylarge).ABILITY_UI_CHANCE, UIDropChance::Highest);
    EXPECT_EQ(of(ChestSize::luckylarge).RUNIC_UI_CHANCE, UIDropChance::Low);
    // Records keep blocks and seasons as plain numbers, so the enum value is converted before
    // comparing.
    EXPECT_EQ(of(ChestSize::harvest_small).SPECIFIC_BLOCK_DISPLAY_INDEX, engine::EnumToInt(BlockIndex::Cherry));
    // Rows: specific blocks and seasonal gear.
    const ChestDropData winter = of(ChestSize::winter_premium);
    // The size is asserted before the rows are indexed. Checking rows 0 and 13, the first and the
    // last, shows a row that was lost or moved at either end.
    ASSERT_EQ(winter.SPECIFIC_BLOCK_DATA.size(), 14u);
    EXPECT_EQ(winter.SPECIFIC_BLOCK_DATA[0].blockIndex, engine::EnumToInt(BlockIndex::PapaKlawzBadge));
    EXPECT_EQ(winter.SPECIFIC_BLOCK_DATA[0].dropNumberMin, 32);
    EXPECT_EQ(winter.SPECIFIC_BLOCK_DATA[13].blockIndex, engine::EnumToInt(BlockIndex::SnoMonToy));
    EXPECT_TRUE(of(ChestSize::qpidheart).SPECIFIC_BLOCKS_GIVE_ALL);
    EXPECT_FALSE(of(ChestSize::qpid).SPECIFIC_BLOCKS_GIVE_ALL);
    ASSERT_EQ(of(ChestSize::harvest_premium).SEASONAL_GEAR_DATA.size(), 3u);
    EXPECT_EQ(of(ChestSize::harvest_premium).SEASONAL_GEAR_DATA[1].maxDrop, 12);
    EXPECT_DOUBLE_EQ(of(ChestSize::winter_small).SEASONAL_TIMER_RESET_CHANGE, 0.025);
    EXPECT_EQ(of(ChestSize::easterlarge).SEASONAL_EGG_MAX, 5);
    // Seasons and the pickaxe chest's flags.
    EXPECT_EQ(of(ChestSize::heartlargeprize).SEASON, engine::EnumToInt(SpecialEvent::Heart));
    EXPECT_EQ(of(ChestSize::gold).SEASON, 0);
    EXPECT_TRUE(of(ChestSize::pickaxechest).dropTierOverride);
    EXPECT_FALSE(of(ChestSize::gold_premium).pickaxeFeatureChest);
    // bvxcode and heartlargeprize open with their own records; boss_default is named only.
    EXPECT_EQ(of(ChestSize::bvxcode).UNLOCK_DURATION, d.chestDropDataDefinitions.bvxcode.UNLOCK_DURATION);
    EXPECT_DOUBLE_EQ(of(ChestSize::heartlargeprize).PICKAXE_CHANCE, d.chestDropDataDefinitions.heart_large_prize.PICKAXE_CHANCE);
    EXPECT_EQ(d.chestDropDataDefinitions.boss_default.BLOCK_DROP_MAX, 6);
    // The snowman's own records.
    EXPECT_EQ(d.snomonDropData.SnoMonPPSDrop.UNLOCK_DURATION, 7200);
    EXPECT_EQ(d.snomonDropData.SnomonCute.UNLOCK_DURATION, 15);
    // at() throws on an empty list and fails the test, where [0] would be undefined behaviour.
    EXPECT_FALSE(d.snomonDropData.SnoMonPPSDrop.SEASONAL_GEAR_DATA.at(0).isItem);
}

TEST_F(ChestDropsTest, ADocumentsRecordsReplaceTheTablesWhole) {
    std::string error;
    // A record with only its unlock time starts from the record's own defaults.
    auto read = Read({{"ChestDropsBySize", {{"iron", {{"timer", 60}}}}}}, error);
    ASSERT_TRUE(read) << error;
    // This reference and the one to iron point into the document held by read. They must not be
    // used once read is assigned again below, as that may free the document.
    const ChestDrops& drops = read->ChestDef;
    ASSERT_NE(drops.FindDropData(ChestSize::iron), nullptr);
    const ChestDropData& iron = *drops.FindDropData(ChestSize::iron);
    EXPECT_EQ(iron.UNLOCK_DURATION, 60);
    // These are the defaults of a bare record, not the built-in iron values. The built-in iron has
    // a BLOCK_DROP_MAX of 5, but a document that gives only the timer gets 0 and so drops no
    // blocks by count.
    EXPECT_EQ(iron.BLOCK_DROP_MIN, 0);
    EXPECT_EQ(iron.BLOCK_DROP_MAX, 0);
    EXPECT_EQ(iron.MAX_DROPS, 100);
    EXPECT_EQ(iron.MTH_BLOCK_COUNT, 1);
    EXPECT_EQ(drops.FindDropData(ChestSize::gold), nullptr) << "the map holds the document's kinds only";
    EXPECT_EQ(drops.chestDropDataDefinitions.iron.UNLOCK_DURATION, 7200) << "named records stay built in";

    // Named records without a map: the map keeps opening with the built-in records.
    read = Read({{"chestDropDataDefinitions", {{"gold", {{"timer", 9}}}}}}, error);
    ASSERT_TRUE(read) << error;
    // Named records are replaced one by one, unlike the map. Gold takes the document's 9 seconds
    // and the bare default for the rest, while iron, which the document does not mention, keeps
    // its 5. The map has its own copy of gold, still at 36000.
    EXPECT_EQ(read->ChestDef.chestDropDataDefinitions.gold.UNLOCK_DURATION, 9);
    EXPECT_EQ(read->ChestDef.chestDropDataDefinitions.gold.BLOCK_DROP_MAX, 0);
    EXPECT_EQ(read->ChestDef.FindDropData(ChestSize::gold)->UNLOCK_DURATION, 36000);
    EXPECT_EQ(read->ChestDef.chestDropDataDefinitions.iron.BLOCK_DROP_MAX, 5);

    // The built-in tables come back from their own written form unchanged.
    GameBalance built;
    auto again = GameBalance::DeserializeGameBalance(GameBalance::SerializeGameBalanceToString(built), error);
    ASSERT_TRUE(again) << error;
    // Comparing the written text covers every field that is written, without listing them. A field
    // that is written but not read back shows up here as soon as its built-in value differs from
    // the default.
    EXPECT_EQ(GameBalance::SerializeGameBalanceToString(*again), GameBalance::SerializeGameBalanceToString(built));
}

TEST_F(ChestDropsTest, AMalformedChestPartRefusesTheWholeDocument) {
    struct Case {
        const char* what;
        Json chestDef;
        const char* path;
    };
    // Each case holds one mistake, and its path is the part of the message that must point to it.
    // The unknown kind has a well-formed empty record, so only its name can be refused. 1e12 is a
    // valid JSON number but far above the 2147483647 that an int32_t holds.
    const Case cases[] = {
        {"a text for a number", {{"ChestDropsBySize", {{"iron", {{"timer", "long"}}}}}}, "ChestDropsBySize.iron.timer"},
        {"an unknown label", {{"ChestDropsBySize", {{"iron", {{"uChAbi", 9}}}}}}, "ChestDropsBySize.iron.uChAbi"},
        {"an unknown season", {{"chestDropDataDefinitions", {{"gold", {{"season", 99}}}}}}, "gold.season"},
        {"an unknown block", {{"ChestDropsBySize", {{"qpid", {{"specData", {{{"cbDrIdx", 999}}}}}}}}}, "cbDrIdx"},
        {"an unknown kind", {{"ChestDropsBySize", {{"wooden", Json::object()}}}}, "ChestDropsBySize"},
        {"a list for a record", {{"snomonDropData", {{"SnomonCute", Json::array()}}}}, "SnomonCute"},
        {"a number too large", {{"ChestDropsBySize", {{"iron", {{"timer", 1e12}}}}}}, "timer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that a message left from one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(Read(c.chestDef, error));
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

TEST_F(ChestDropsTest, AKindTheTablesLeaveOutRollsWithItsBuiltInRecord) {
    ChestDrops drops;
    // With the map empty, the lookup falls back to the built-in record of the current kind, so
    // silver still takes 18000 seconds. An override set on the roller comes before both.
    drops.ChestDropsBySize.clear();
    drops.size = ChestSize::silver;
    EXPECT_EQ(drops.GetDropData().UNLOCK_DURATION, 18000);
    ChestDropData snowman;
    snowman.UNLOCK_DURATION = 15;
    drops.overrideDropData = snowman;
    EXPECT_EQ(drops.GetDropData().UNLOCK_DURATION, 15);
}

TEST_F(ChestDropsTest, ASeasonalGearAmountIncludesBothEnds) {
    ChestSeasonalGearDropData row;
    row.minDrop = 9;
    row.maxDrop = 12;
    std::set<int32_t> seen;
    // If the four amounts are equally likely, the chance of missing a given one in 400 rolls is
    // 0.75 to the power 400, so a missing end means a wrong range and not bad luck.
    for (int i = 0; i < 400; ++i) {
        row.RollDropAmount();
        seen.insert(row.dropAmount);
    }
    // Comparing whole sets also catches an amount outside the range, such as 8 or 13.
    EXPECT_EQ(seen, (std::set<int32_t>{9, 10, 11, 12}));
}

} // namespace
