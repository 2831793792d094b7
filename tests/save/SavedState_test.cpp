// The save record against the live game: every member the snapshot takes comes back through the
// loader, values the game cannot use never reach it, and the snapshot's own rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "abilities/AbilityController.h"
#include "abilities/AbilitySaveData.h"
#include "chests/ChestController.h"
#include "engine/Log.h"
#include "items/FurnaceController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "progression/Achievements.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "save/SaveTest.h"
#include "save/SaveTestRecords.h"
#include "save/SaveSystem.h"
#include "save/SavedState.h"
#include "services/ConditionalCTAData.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"
#include "state/GameDataTutorials.h"

namespace {

class SavedStateTest : public tw::test::SaveTest {};

int loadsCompleted = 0;
void CountLoad() { ++loadsCompleted; }

// Members the game no longer writes: the snapshot leaves them at their defaults.
const std::set<std::string> kKept = {
    "isBetaSave", "totalPicks", "truePicks", "totalRunicEarned", "totalRunicEarnedFromOfferwall",
    "iAPsPurchased", "validatedIAPpurchased", "runicSaleOffered", "runicSaleEnabled", "runicThreshold",
    "runicFoundInThreshold", "processingPendingIAPS", "currentSMChestCostText", "ppsItemLevels",
    "ppsUnlocksLevels", "upgradeItemsUnlocked", "tutorialStates", "pendingPicks", "currentSMChestCost",
    "critStrikes", "totalBlocksBroken", "touchPicks", "betaPFSaveBackup", "tutorialEnabled",
    "chestTutorialEnabled", "ppsTutorialEnabled", "pickaxeStoreTutEnabled", "biomeMenuTutEnabled",
    "gamingPlatformLinked", "facebookLinked", "magicCrumbs", "blockDoublerEnabled", "IsChestPending",
    "specialOfferClaimed", "rateDismissCount", "BlockDoublerLevel", "HopperLevel", "randPPSitem",
    "randBlockPPSitemIndex", "randPPSitemCost", "chestMemPickaxe", "chestMemPickaxeLg", "chestMemUpgrade",
    "glassPicksBroken", "brSpecialOfferClaimed", "mlpSpecialOfferClaimed", "spookySpecialOfferClaimed",
    "harvestOfferSmClaimed", "harvestOfferLgClaimed", "winterOfferSmClaimed", "winterOfferLgClaimed",
    "brSpecialOffer2019Claimed", "potionLevel", "enchantLevel", "tntLevel", "drillLevel", "potionCoolDown",
    "enchantCoolDown", "tntCoolDown", "drillCoolDown", "potionUsageCounter", "spellUsageCounter",
    "tntUsageCounter", "drillUsageCounter", "onFireCount", "enderChestsOpened", "totalAdViews",
    "lastAdDayOfTheYear", "lastShareDayOfTheYear", "totalRunicFound", "bunnyDefeats", "FestiveEggsOpened",
    "GoldFestiveEggsOpened", "creepersExploded", "ocelotsPetted", "tumbleweedKilled", "starfishKilled",
    "guardianKilled", "asteroidKilled", "FuelMultiplier", "LighterMultiplier", "critHitPotionCounter"};

// Members the snapshot writes from the build or the moment, not from a restored value (the
// loader recomputes picks per second from the gear).
const std::set<std::string> kWrittenFresh = {"platformID", "SaveVersion",  "AppVersion",
                                             "finalHash",  "lastSaveTime", "pushNotifcationsEnabled",
                                             "picksPS"};

// A record of the live game with every member given a value of its own that the game can use.
EncryptPrefs DistinctPlayableRecord() {
    EncryptPrefs base;
    SavedState::Capture(base);
    int n = 0;
    tw::test::FillDistinct(base, n);
    base.gfxQualitySetting = 1;
    base.audioVolume = 0.5f;
    base.pushNotifcationsEnabled = base.chestNotifEnabled;
    base.furnaceWasActive = true;  // an idle furnace carries no work to compare
    base.furnaceBlock = BlockIndex::Gold;  // work on a block with a recipe, at a boost level there is
    base.furnaceBoostLevel = static_cast<int32_t>(FurnaceBoostLevel::x3);
    base.furnaceQueueTotal = base.furnaceQueueCount;  // loaded work counts its order from the load
    base.lastGemRewardArray = std::vector<int32_t>{3, 0, 17};
    base.chestSizes = std::vector<int32_t>{1, 2, 0, 3};
    base.chestPendingOpenQueue = std::vector<int32_t>{4, 1, 9};  // kinds the game knows
    base.chestPendingPaidPickaxes = std::vector<int32_t>{5, 1};  // pickaxes the game knows
    base.teleportReturnBiome = engine::EnumToInt(Biomes::Desert);  // a biome a teleport returns to
    base.firstLaunch = std::to_string(engine::DateTime(2021, 6, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).ToFileTimeUtc());
    base.AppVersion = std::string(EncryptPrefs::kAppVersion);  // an older one re-enables the rating prompt
    // Current saves keep the abilities' uses in their containers, not in the old counters.
    base.spellUsageCounter = base.potionUsageCounter = base.tntUsageCounter = base.drillUsageCounter = 0;
    base.activePickaxe = Pickaxe::Diamond;  // equipped, so owned
    // An artifact is held or equipped; a special slot is kept once, while unlocked.
    for (auto& state : *base.artifactState) state = 1;
    base.ArtifactAdditionalSlots = std::vector<AbilitySlotStruct>{{true, AbilityController::OriginSlot::EnderShop}};
    // The prompts' records are one per kind, in the kinds' order.
    base.CTAList = std::vector<ConditionalCTAData>{};
    for (ConditionalCTA kind : engine::EnumValues<ConditionalCTA>()) {
        const int32_t k = engine::EnumToInt(kind);
        base.CTAList->push_back({kind, k % 2 == 0, k % 2 == 1, 100 + k, k % 6});
    }
    int32_t source = 0;  // buffs of sources the game defines, one per source
    for (auto& e : *base.StatusEffects) e.statusSource = static_cast<StatusSource>(source++);
    (*base.pickAxesUnlocked)[static_cast<size_t>(Pickaxe::Diamond)] = true;
    // The first four pieces of gear have high levels, so the picks-per-second check of the load
    // earns their sets: a record of such a game has them earned.
    for (auto set = static_cast<size_t>(Achievements::AcIds::AllClothArmor); set <= static_cast<size_t>(Achievements::AcIds::AllRubyArmor); ++set)
        (*base.achievementsEarned)[set] = true;
    // Records are kept by record: the captured lists in their order, with values of their own.
    std::vector<RecordIntData> ints;
    std::vector<RecordDoubleData> doubles;
    std::vector<RecordStringData> texts;
    RecordsController::FillSerializedLists(ints, doubles, texts);
    for (auto& e : ints) e.rDat = ++n;
    for (auto& e : doubles) e.rDat = ++n + 0.5;
    base.RecordIntList = ints;
    base.RecordDoubleList = doubles;
    base.RecordStringList = texts;
    for (const auto& e : ints) {
        if (e.rEnum == Record::ChestsOpened) base.chestsOpened = e.rDat;
        if (e.rEnum == Record::IAPsPurchasedValid) base.validIAPsPurchased = e.rDat;
    }
    for (const auto& e : doubles)
        if (e.rEnum == Record::LifetimeBlocks) base.totalBlocks = e.rDat;
    return base;
}

TEST_F(SavedStateTest, EveryMemberTheSnapshotTakesComesBackThroughTheLoader) {
    EncryptPrefs fresh;
    SavedState::Capture(fresh);
    const EncryptPrefs saved = DistinctPlayableRecord();
    SavedState::RestoreState(saved);
    SavedState::RestorePayloads(saved, false);
    PickaxeGO_Controller::setActivePickaxe(GameData::_activePickaxe, false, false, true);  // as play starts
    EncryptPrefs again;
    SavedState::Capture(again);

    const auto names = tw::test::MemberNames();
    size_t i = 0;
    EncryptPrefs a = again, s = saved, f = fresh;
    std::vector<std::string> lost, extra;
    codec::VisitPairs(a, s, [&](const codec::Field& field, auto& got, auto& wanted) {
        const std::string name = field.name;
        std::string where;
        const bool carried = tw::test::SameValue(got, wanted, name, where);
        if (!kKept.count(name) && !kWrittenFresh.count(name) && !carried) lost.push_back(where);
        ++i;
    });
    EXPECT_EQ(lost, std::vector<std::string>{});
    // What is not carried holds what a snapshot of a new player holds.
    a = again;
    codec::VisitPairs(a, f, [&](const codec::Field& field, auto& got, auto& defaultValue) {
        const std::string name = field.name;
        if (!kKept.count(name) || name == "SaveVersion") return;
        std::string where;
        if (!tw::test::SameValue(got, defaultValue, name, where)) extra.push_back(where);
    });
    EXPECT_EQ(extra, std::vector<std::string>{});
    EXPECT_EQ(i, names.size());
}

TEST_F(SavedStateTest, TheLoaderNormalisesWhatTheGameCannotUse) {
    EncryptPrefs r;
    SavedState::Capture(r);
    r.pickAxesUnlocked = std::vector<bool>(100, true);     // short: the rest keeps its state
    r.activeBlockInventory = std::vector<int32_t>(500, 4);  // long: cut to the block kinds
    (*r.activeBlockInventory)[2] = -3;                      // negative counts become 0
    r.totalBlockInventory->at(1) = -1;
    r.biomesUnlocked.reset();                               // absent: the live array stays
    r.currentPicks = -5;
    r.lastGemRewardArray = std::vector<int32_t>{2, 9999, -1};  // block kinds only
    r.chestSizes = std::vector<int32_t>{1, 777, 2, 3};
    r.gfxQualitySetting = 9;
    GameData::biomesUnlocked[1] = true;
    SavedState::RestoreState(r);

    EXPECT_EQ(GameData::pickaxesUnlocked.size(), engine::EnumCount<Pickaxe>());
    EXPECT_TRUE(GameData::pickaxesUnlocked[99]);
    EXPECT_FALSE(GameData::pickaxesUnlocked[100]);
    EXPECT_FALSE(GameData::pickaxesUnlocked[111]);
    EXPECT_EQ(GameData::activeBlockInventory.size(), engine::EnumCount<BlockIndex>());
    EXPECT_EQ(GameData::activeBlockInventory[2], 0);
    EXPECT_EQ(GameData::activeBlockInventory[3], 4);
    EXPECT_EQ(GameData::totalBlockInventory[1], 0);
    EXPECT_TRUE(GameData::biomesUnlocked[1]);
    EXPECT_EQ(GameData::currentPicks, 0.0);
    EXPECT_EQ(GameData::lastGemRewardArray, (std::vector<int32_t>{2, 0, 0}));
    EXPECT_EQ(ChestController::instance()->GetSerializedChestSize(), (std::vector<int32_t>{1, 0, 2, 3}));
    EXPECT_EQ(GameData::gfxQualitySetting, 2);
    EXPECT_TRUE(engine::Debug::Contains("activeBlockInventory holds 500 entries"));
    EXPECT_TRUE(engine::Debug::Contains("holds the unknown kind 777; the slot is left empty"));
    EXPECT_TRUE(engine::Debug::Contains("lastGemRewardArray names no BlockIndex 9999"));
}

TEST_F(SavedStateTest, AVolumeThatIsNoNumberLoadsAsTheDefault) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float saved, loaded;
    } cases[] = {{std::nanf(""), 1}, {inf, 1}, {-inf, 1}, {480.25f, 1}, {-2, 0}, {0.4f, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        EncryptPrefs r;
        SavedState::Capture(r);
        r.audioVolume = c.saved;
        SavedState::RestoreState(r);
        EXPECT_FLOAT_EQ(GameData::audioVolume, c.loaded);
    }
}

TEST_F(SavedStateTest, SnapshotRules) {
    // An empty ability slot, an idle furnace, the off-flag of the break effect, the records.
    AbilityController::PrepDeserialize({}, {AbilityType::TNT, AbilityType::None}, {12, 0}, AbilityType::TNT, {},
                                       BucketAbility::BucketState::Water, 2);
    FurnaceController::SelectedBlock = BlockIndex::Gold;
    GameData::isBlockBreakDisabled = true;
    RecordsController::SetRecord(Record::ChestsOpened, 5);
    RecordsController::SetRecord(Record::LifetimeBlocks, 321.0);
    GameData::currentPicks = std::numeric_limits<double>::quiet_NaN();
    const EncryptPrefs r = EncryptPrefs::Snapshot();
    EXPECT_EQ(r.AbilitiesEquipped, (std::vector<AbilityType>{AbilityType::TNT, AbilityType::None, AbilityType::None,
                                                             AbilityType::None, AbilityType::None}));
    EXPECT_EQ(r.AbilityCooldowns, (std::vector<int32_t>{12, 0, 0, 0, 0}));
    EXPECT_EQ(r.BucketState, BucketAbility::BucketState::Water);
    EXPECT_FALSE(r.furnaceWasActive);
    EXPECT_EQ(r.furnaceBlock, BlockIndex::Gold);
    EXPECT_EQ(r.furnaceQueueCount + r.furnaceQueueTotal + r.furnaceRemainingSecondsOnOp, 0);
    EXPECT_TRUE(r.blockBreakEnabled);
    EXPECT_EQ(r.chestsOpened, 5);
    EXPECT_EQ(r.totalBlocks, 321.0);
    EXPECT_EQ(r.SaveVersion, "5.4");
    EXPECT_EQ(r.AppVersion, "4.18.3");
    EXPECT_EQ(r.currentPicks, 0.0);  // not finite: the default is saved, and the log says so
    EXPECT_TRUE(engine::Debug::Contains("currentPicks: number is not finite"));
    EncryptPrefs copy = r;
    EXPECT_TRUE(EncryptPrefs::checkHash(copy));
    // A working furnace saves its work.
    FurnaceController::SetupFromLoad(BlockIndex::Gold, 40, 2, 5);
    FurnaceController::CurrentOperation->RemainingCraftTime = 12.9f;
    const EncryptPrefs working = EncryptPrefs::Snapshot();
    EXPECT_TRUE(working.furnaceWasActive);
    EXPECT_EQ(working.furnaceBlock, BlockIndex::Gold);
    EXPECT_EQ(working.furnaceRemainingSecondsOnOp, 12);
    EXPECT_EQ(working.furnaceQueueCount, 2);
    EXPECT_EQ(working.furnaceQueueTotal, 2) << "loaded work counts its order from the load";
}

TEST_F(SavedStateTest, LoadDataAppliesARecordAndReportsTheLoad) {
    loadsCompleted = 0;
    SaveSystem::LoadCompletedEvent += engine::Action(&CountLoad);
    EncryptPrefs r = EncryptPrefs::Snapshot();
    r.currentPicks = 1234;
    r.prestigeLevel = 3;
    GameData::LoadData(r, false);
    EXPECT_EQ(GameData::currentPicks, 1234);
    EXPECT_EQ(PrestigeController::Level, 3);
    EXPECT_TRUE(GameData::loadSucceeded);
    Frames(1);
    EXPECT_EQ(loadsCompleted, 1);
    // A record of a test build applies nothing, yet the load completes.
    r.isBetaSave = true;
    r.currentPicks = 99;
    GameData::loadSucceeded = false;
    GameData::LoadData(r, false);
    EXPECT_EQ(GameData::currentPicks, 1234);
    EXPECT_TRUE(GameData::loadSucceeded);
    Frames(1);
    EXPECT_EQ(loadsCompleted, 2);
}

} // namespace
