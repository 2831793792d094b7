// Records of older versions loaded into today's state: which conversions run, what each makes of
// the old layouts, and old values that could break an index or a sum.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "abilities/AbilityController.h"
#include "core/StandInCalls.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "events/SnomonData.h"
#include "mining/MythicalBlockController.h"
#include "pickaxes/PickaxePowerController.h"
#include "save/EncryptPrefs.h"
#include "state/EconomyTest.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"
#include "state/GameDataStore.h"
#include "state/GameDataTutorials.h"
#include "tutorials/TutorialType.h"

namespace {

// Each test builds a save record with a version text and the old fields it is about, passes it to
// GameData::LoadData and reads the static state that results. The version decides which
// conversions run, so the same fields under another version can give another result. Where one
// test loads several records, FreshGame between them keeps the results of one load out of the
// next.
class MigrationsTest : public tw::test::EconomyTest {
protected:
    // Only the version is filled in; a test adds the fields it needs and leaves the others as a
    // new record has them.
    static EncryptPrefs Record(const char* version) {
        EncryptPrefs r;
        r.SaveVersion = std::string(version);
        return r;
    }
    template <engine::NamedEnum E>
    static size_t I(E value) {
        // The state's lists are indexed by the place EnumIndexOf gives, not by a cast of the enum
        // value itself.
        return static_cast<size_t>(engine::EnumIndexOf(value));
    }
};

TEST_F(MigrationsTest, EachVersionRunsItsStepsOnly) {
    // "4.5": the volume and the later steps; the notifications (V45) and the hopper (V39) stay.
    EncryptPrefs r = Record("4.5");
    // The switch is off while the volume is 0.3, so the two old settings disagree. The load is
    // expected to mute the listener and put the volume setting at 1, without carrying the 0.3
    // over.
    r.audioEnabled = false;
    r.audioVolume = 0.3f;
    r.chestNotifEnabled = true;
    // Chests on and bosses off are stored as different values, so a notification step run by
    // mistake could show in the boss setting, which must stay off.
    r.bossNotifEnabled = false;
    r.daysRewardedStreak = 17;
    r.maxRewardStreak = 33;
    GameData::hopperUnlocked = false;
    GameData::LoadData(r, false);
    // The text pins the start of the list: a V39 or V45 step would be named before V46 and break
    // the match.
    EXPECT_TRUE(engine::Debug::Contains(
        "Save record of version 4.5 converted: V46Migrations, V51Migrations, V52Migrations, V53Migrations"));
    EXPECT_EQ(GameData::audioVolume, 1.0f);
    EXPECT_EQ(engine::AudioListener::volume, 0.0f) << "the old switch was off";
    EXPECT_FALSE(GameData::bossNotifEnabled);
    EXPECT_EQ(GameData::daysRewardedStreak, 33);

    // Today's versions and unknown texts are not converted.
    for (const char* version : {"5.3", "5.4", "9.9"}) {
        SCOPED_TRACE(version);
        // The first load has already logged a conversion, so without this the check below would
        // find that old message.
        engine::Debug::ClearCaptured();
        GameData::LoadData(Record(version), false);
        EXPECT_FALSE(engine::Debug::Contains("converted"));
    }
}

TEST_F(MigrationsTest, TheFirstGamesPickaxesGearAndTreasures) {
    EncryptPrefs r = Record("1.10");
    // Only entry 1 is set, yet Wood is expected as well as Stone, and Glass comes from the counter
    // on the next line. Iron is checked as a pickaxe that must stay locked. Each one gained starts
    // at level 1.
    r.pickAxesUnlocked = std::vector<bool>{false, true, false, false, false, false, false, false};  // old 1: Stone
    r.glassPicksBroken = 3;
    // The first four are armour and the last four weapons, and the two are converted by different
    // scales: armour needs 8 to reach 12, a weapon only 7.
    r.ppsItemLevels = std::vector<int32_t>{5, 8, 1, 2, 3, 7, 6, 1};
    // All twelve flags are on, so the checks can look at treasures that now live in separate
    // lists: places 0 and 8 of the chest treasures, and the seasonal ones.
    r.upgradeItemsUnlocked = std::vector<bool>(12, true);
    r.magicCrumbs = true;
    // The old flags say that a tutorial is still to be shown, the new ones that it is completed,
    // so the meaning turns round: false here becomes true in the state.
    r.tutorialEnabled = false;  // the first tutorial was done, the second not
    r.ppsTutorialEnabled = true;
    // A cooldown other than 0 is needed here, or the 0 expected after the load would prove
    // nothing.
    PickaxePowerController::CurrentCooldown = 50.0f;
    GameData::LoadData(r, false);

    for (Pickaxe p : {Pickaxe::Wood, Pickaxe::Stone, Pickaxe::Glass}) {
        SCOPED_TRACE(engine::EnumName(p));
        EXPECT_TRUE(GameData::pickaxesUnlocked[I(p)]);
        EXPECT_EQ(GameData::pickaxeLevels[I(p)], 1);
    }
    EXPECT_FALSE(GameData::pickaxesUnlocked[I(Pickaxe::Iron)]);
    EXPECT_EQ(PickaxePowerController::CurrentCooldown, 0.0f) << "Glass came from the broken glass picks";
    // Armour 5 -> 8, 8 -> 12, 1 stays, 2 -> 3; weapons 3 -> 7, 7 -> 12, 6 -> 10, 1 stays.
    EXPECT_EQ(GameData::ppsEquipmentLevels, (std::vector<int32_t>{8, 12, 1, 3, 7, 12, 10, 1}));
    EXPECT_TRUE(GameData::chestTreasures[0] && GameData::chestTreasures[8]);
    EXPECT_TRUE(GameData::seasonalTreasures[I(SeasonalTreasure::PumpkinPie)]);
    EXPECT_TRUE(GameData::seasonalTreasures[I(SeasonalTreasure::SantaHat)]);
    EXPECT_TRUE(GameData::seasonalTreasures[I(SeasonalTreasure::MagicCrumbs)]);
    EXPECT_TRUE(GameData::tutorialsCompleted[I(TutorialType::FTE1_swing)]);
    EXPECT_FALSE(GameData::tutorialsCompleted[I(TutorialType::FTE2_buy)]);
    EXPECT_TRUE(GameData::hopperUnlocked);
}

TEST_F(MigrationsTest, TheSecondGamesBlocksRelicsAndGear) {
    struct Case {
        float fuel, lighter;
        int32_t fuelLevel, lighterLevel;
    };
    // In these cases a level stands for 0.1 of the multiplier: 1.0 gives 10 and 0.3 gives 3. The
    // larger values stop at a limit, 2.5 at 20 and 0.6 at 5. Negative, NaN and infinite values
    // must end at 0, as converting NaN or infinity to an integer has no defined result in C++.
    const Case cases[] = {{2.5f, 0.6f, 20, 5}, {1.0f, 0.3f, 10, 3}, {0.0f, -1.0f, 0, 0},
                          {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        // Relic levels and inventory are static, so a case that expects 0 must not start from the
        // levels of the one before.
        FreshGame();
        EncryptPrefs r = Record("2.20");
        r.FuelMultiplier = c.fuel;
        r.LighterMultiplier = c.lighter;
        r.activeBlockInventory = std::vector<int32_t>(100, 0);
        (*r.activeBlockInventory)[17] = 1000;  // the old Stone
        (*r.activeBlockInventory)[57] = 5;     // an old index no kind has today
        r.totalBlockInventory = std::vector<int32_t>(10, 7);  // short: the kinds beyond it get 0
        // 19 is less than one old tier and stays as it is. The largest value holds over 107
        // million tiers, which at 34 each make about 3.65 billion, more than 32 bits can hold.
        r.ppsEquipmentLevels = std::vector<int32_t>{45, 19, std::numeric_limits<int32_t>::max(), 0, 0, 0, 0, 0};
        // Old item 38 is now a rare key. It is moved and not copied: the Asteroid key is owned
        // afterwards and the item's own place reads 0.
        r.biomeItems = std::vector<int32_t>(40, 0);
        (*r.biomeItems)[38] = 1;
        r.tntLevel = 4;
        GameData::LoadData(r, false);
        EXPECT_EQ(GameData::legacyRelicLevels[1], c.fuelLevel);
        EXPECT_EQ(GameData::legacyRelicLevels[2], c.lighterLevel);
        EXPECT_EQ(GameData::activeBlockInventory[I(BlockIndex::Stone)], 1000);
        EXPECT_EQ(GameData::activeBlockInventory[I(BlockIndex::Runic)], 0);
        EXPECT_EQ(GameData::totalBlockInventory[I(BlockIndex::Dirt)], 7) << "old index 2";
        EXPECT_EQ(GameData::totalBlockInventory[I(BlockIndex::Stone)], 0) << "old index 17 is beyond the short list";
        // 45 on the old scale of 20 a tier is 5 + 2 tiers of 34; a level past the 32-bit range stops there.
        EXPECT_EQ(GameData::ppsEquipmentLevels[0], 73);
        EXPECT_EQ(GameData::ppsEquipmentLevels[1], 19);
        EXPECT_EQ(GameData::ppsEquipmentLevels[2], std::numeric_limits<int32_t>::max());
        EXPECT_TRUE(GameData::rareKeyLevels[I(RareKey::Asteroid)]);
        EXPECT_EQ(GameData::biomeItems[38], 0);
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(AbilityController::GetAbility(AbilityType::TNT), nullptr);
        EXPECT_EQ(AbilityController::GetAbility(AbilityType::TNT)->RawLevel, 4);
    }
}

TEST_F(MigrationsTest, CountersRecordsMachinesAndStreaks) {
    // 3.1: old counters become lifetime records.
    EncryptPrefs r = Record("3.1");
    r.totalPicks = 1.5e9;
    r.touchPicks = 300;
    r.onFireCount = 12;
    // The count of valid purchases is 0 while the flag two lines below says there was one, so the
    // record ends at 1. The plain count of 2 goes to the awarded purchases separately.
    r.validIAPsPurchased = 0;
    r.iAPsPurchased = 2;
    r.validatedIAPpurchased = true;
    GameData::LoadData(r, false);
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimePicks), 1.5e9);
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeTouches), 300.0);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::PickaxePowerUses), 12);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsAwarded), 2);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::IAPsPurchasedValid), 1);

    // 3.9: a machine above what its blocks can pay is set back; one without a count is kept.
    FreshGame();
    r = Record("3.9");
    r.totalBlockInventory = std::vector<int32_t>(engine::EnumCount<BlockIndex>(), 0);
    (*r.totalBlockInventory)[I(BlockIndex::TearsOfFrost)] = 40;
    (*r.totalBlockInventory)[I(BlockIndex::BlowsOfFire)] = 300;
    // The first has 50 against only 40 of its blocks and is set back to 1; the second has 9
    // against 300 and keeps it.
    r.mythicalItems = std::vector<MythicalStruct>{{50, MythicalPPSItemType::MythicalMachineOfFrost},
                                                  {9, MythicalPPSItemType::FabledGuantletOfFire}};
    GameData::LoadData(r, false);
    EXPECT_EQ(MythicalBlockController::SerializeMythicItems(),
              (std::vector<MythicalStruct>{{1, MythicalPPSItemType::MythicalMachineOfFrost},
                                           {9, MythicalPPSItemType::FabledGuantletOfFire}}));
    FreshGame();
    // The same record is loaded again with a list too short to reach either kind of block. A
    // missing count must not be read as 0, since that would set the machines back; even the 50 has
    // to survive.
    r.totalBlockInventory = std::vector<int32_t>(3, 0);  // no count for either machine
    GameData::LoadData(r, false);
    EXPECT_EQ(MythicalBlockController::SerializeMythicItems(), *r.mythicalItems);

    // 3.4: the seasonal items move down one place, up to the state's end.
    FreshGame();
    r = Record("3.4");
    r.seasonalItemLevels = std::vector<int32_t>(20, 0);
    // Each value equals its old index, so the result shows where every entry came from. Place 0
    // stays, places 1 to 6 take the old 2 to 7, and the old 8 to 19 have no place left. The old
    // entry 1 drops out of the levels, and the Cornucopia is expected among the seasonal
    // treasures.
    for (int32_t k = 0; k < 20; ++k) (*r.seasonalItemLevels)[static_cast<size_t>(k)] = k;
    GameData::LoadData(r, false);
    EXPECT_TRUE(GameData::seasonalTreasures[I(SeasonalTreasure::Cornucopia)]);
    EXPECT_EQ(GameData::seasonalItemLevels, (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7}));

    // 5.0 and later: the Ender snowman is not owned any more.
    for (const char* version : {"5.0", "5.1"}) {
        SCOPED_TRACE(version);
        FreshGame();
        r = Record(version);
        r.snomonUnlocked = std::vector<bool>(engine::EnumCount<SnomonData::SnoMonRarity>(), true);
        GameData::LoadData(r, false);
        // Both records own every snowman; the Ender is taken away for 5.0 and kept for 5.1.
        EXPECT_EQ(SnomonData::snomonUnlocked[I(SnomonData::SnoMonRarity::Ender)], std::string(version) == "5.1");
    }

    // 5.1 and 5.2: the streak's new cycle, the special offer bought.
    struct Streak {
        int32_t streak, longest, expected;
    };
    // The streak can move either way: 17 with a longest of 33 rises by 16 to 33, 20 with a longest
    // of 10 falls by 16 to 4, and 35 stays. The smallest 32-bit value must come through unchanged,
    // since subtracting from it would overflow.
    for (const Streak& s : {Streak{17, 33, 33}, Streak{35, 40, 35}, Streak{20, 10, 4},
                            Streak{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                                   std::numeric_limits<int32_t>::min()}}) {
        SCOPED_TRACE(s.streak);
        // Also keeps the list of bought offers at one entry, which the comparison of the whole
        // list below depends on.
        FreshGame();
        r = Record("5.1");
        r.daysRewardedStreak = s.streak;
        r.maxRewardStreak = s.longest;
        r.specialOfferClaimed = true;
        GameData::LoadData(r, false);
        EXPECT_EQ(GameData::daysRewardedStreak, s.expected);
        EXPECT_EQ(GameData::offersPurchased, (std::vector<std::string>{"com.tunnelwight.game.offers.special_offer1"}));
    }
}

} // namespace
