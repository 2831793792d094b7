// The player state of a new player, the blank state, the player id, the gear store's rows and
// the rules of the game-wide events.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "abilities/SkillTree.h"
#include "abilities/SkillType.h"
#include "engine/Clock.h"
#include "engine/Enum.h"
#include "events/EventController.h"
#include "items/GearStoreItem.h"
#include "items/PPSGear.h"
#include "items/RareKey.h"
#include "mining/BiomeItem.h"
#include "progression/Achievements.h"
#include "progression/PrestigeController.h"
#include "state/GameData.h"
#include "support/EngineTest.h"
#include "tutorials/TutorialType.h"

namespace {

// Adds nothing to EngineTest. The tests read static GameData members without preparing them, so
// each one relies on starting from a new player's state, whatever an earlier test wrote.
class GameDataTest : public tw::test::EngineTest {};

// Array sizes are compared with the enum's own member count, so adding an enum member moves the
// expected size along with it.
template <class E>
size_t N() {
    return engine::EnumCount<E>();
}

// Negative values count too, so a result of 0 proves that each element is exactly zero.
size_t CountNonZero(const GameData::IntArray& a) {
    return static_cast<size_t>(std::count_if(a.begin(), a.end(), [](int32_t v) { return v != 0; }));
}
// A result of 1 together with a check that element 0 is true proves that nothing else is unlocked.
size_t CountTrue(const GameData::BoolArray& a) { return static_cast<size_t>(std::count(a.begin(), a.end(), true)); }

TEST_F(GameDataTest, NewPlayerNumbersMatchTheDefaults) {
    // Every number is widened to double and compared exactly, with no tolerance. The expected
    // gravity therefore needs its f suffix: 9.8f widened to double is a slightly different value
    // from the double 9.8, and a float field would not equal the latter.
    const std::vector<std::pair<const char*, std::pair<double, double>>> cases = {
        {"currentPicks", {GameData::currentPicks, 0}},
        {"rawPPS", {GameData::rawPPS, 0}},
        {"picksPS", {GameData::picksPS, 0}},
        {"gfxQualitySetting", {GameData::gfxQualitySetting, 2}},
        {"audioVolume", {GameData::audioVolume, 1.0}},
        {"specialOfferNextPrompt", {GameData::specialOfferNextPrompt, 6}},
        {"pickFeatureHighlightNextPrompt", {GameData::pickFeatureHighlightNextPrompt, 8}},
        {"eventExpiringModalDayShown", {GameData::eventExpiringModalDayShown, -1}},
        {"lastBossSeasonEndTime", {static_cast<double>(GameData::lastBossSeasonEndTime), -1}},
        {"lastPurchaseDateUnix", {static_cast<double>(GameData::lastPurchaseDateUnix), -1}},
        {"CurrentLuckyPortalHealthRemain", {GameData::CurrentLuckyPortalHealthRemain, 0}},
        {"skillPointsPending", {GameData::skillPointsPending, 0}},
        {"boostSecondsRemaining", {GameData::boostSecondsRemaining, 0}},
        {"AbilityPotionCritHitCounter", {GameData::AbilityPotionCritHitCounter, 0}},
        {"BONE_CHANCE_WOLFPPS", {GameData::BONE_CHANCE_WOLFPPS, 0.005}},
        {"BASE_SNOWFLAKE_CHANCE_SNOWFLAKEPPS", {GameData::BASE_SNOWFLAKE_CHANCE_SNOWFLAKEPPS, 0.005}},
        {"CurrentGravity", {GameData::CurrentGravity, 9.8f}},
        {"CurrentBiomeGravity", {GameData::CurrentBiomeGravity, 9.8f}},
        {"CurrentPickaxeGravity", {GameData::CurrentPickaxeGravity, 9.8f}},
    };
    // EXPECT does not stop the loop, so one run reports all wrong defaults, and the streamed name
    // tells which row failed.
    for (const auto& [name, values] : cases) EXPECT_EQ(values.first, values.second) << name;

    // Each row pairs the current value with the expected one. The values are copied when the table
    // is built, so a later change to GameData would not show up in it.
    const std::vector<std::pair<const char*, std::pair<bool, bool>>> flags = {
        {"hopperUnlocked", {GameData::hopperUnlocked.load(), true}},
        {"critUnlocked", {GameData::critUnlocked, false}},
        {"furnaceUnlocked", {GameData::furnaceUnlocked, false}},
        {"audioEnabled", {GameData::audioEnabled, true}},
        {"audioBlockBreakDisabled", {GameData::audioBlockBreakDisabled, false}},
        {"vibrateEnabled", {GameData::vibrateEnabled, false}},
        {"UserAchievementAuth", {GameData::UserAchievementAuth, true}},
        {"accountSyncedFB", {GameData::accountSyncedFB, false}},
        {"loadSucceeded", {GameData::loadSucceeded, false}},
        {"isLoading", {GameData::isLoading, false}},
        {"touchLimitStopwatch running", {GameData::touchLimitStopwatch.IsRunning(), true}},
    };
    for (const auto& [name, values] : flags) EXPECT_EQ(values.first, values.second) << name;
}

TEST_F(GameDataTest, NewPlayerTextsListsAndDatesMatchTheDefaults) {
    EXPECT_EQ(GameData::picksPStext, "0 pps");
    EXPECT_EQ(GameData::userID(), "");
    EXPECT_EQ(GameData::specialEventPayload, "");
    EXPECT_EQ(GameData::bossQueueList, "");
    EXPECT_EQ(GameData::CustomID, "");
    EXPECT_EQ(GameData::StoragePath, "");
    EXPECT_EQ(GameData::RateStatus, Struts::RatePopUp::NotNow);
    EXPECT_EQ(GameData::_activePickaxe, Pickaxe::Wood);
    EXPECT_EQ(GameData::_fromBiome, Biomes::Plain);
    EXPECT_EQ(GameData::tempQuestTrackingList, (GameData::BoolArray{true, true, false}));
    EXPECT_EQ(GameData::lastGemRewardArray, (GameData::IntArray{0, 0, 0}));
    EXPECT_EQ(GameData::legacyRelicLevels, (GameData::IntArray{0, 0, 0, 0}));
    EXPECT_TRUE(GameData::offersPurchased.empty());
    EXPECT_TRUE(GameData::eventPopupsSeen.empty());
    EXPECT_TRUE(GameData::chestPendingOpenQueue.empty());
    EXPECT_TRUE(GameData::adCostsSaveData.empty());
    EXPECT_TRUE(GameData::GearStoreItemList.empty());

    // The equality is exact, so it holds only while the clock returns the same instant here as it
    // did when the player state was set up. A clock that ran on between the two would break both
    // checks.
    const engine::DateTime now = engine::Clock::UtcNow();
    EXPECT_EQ(GameData::firstLaunchDate, now);
    EXPECT_EQ(GameData::lastSaveTime, now);
    // These two dates start at the default DateTime instead of the current time, unlike the launch
    // and save dates above.
    EXPECT_EQ(GameData::segmentsChecked, engine::DateTime());
    EXPECT_EQ(GameData::statsPushed, engine::DateTime());
}

TEST_F(GameDataTest, NewPlayerOwnsOnlyTheWoodPickaxeAndThePlainBiome) {
    // The sizes are asserted first because the checks below index element 0, which must not happen
    // on an empty array.
    ASSERT_EQ(GameData::pickaxesUnlocked.size(), N<Pickaxe>());
    ASSERT_EQ(GameData::pickaxeLevels.size(), N<Pickaxe>());
    EXPECT_TRUE(GameData::pickaxesUnlocked[0]);
    EXPECT_EQ(CountTrue(GameData::pickaxesUnlocked), 1u);
    // Owning the wood pickaxe shows in two arrays that have to agree: the unlocked flag is true
    // and the level is 1, while the other pickaxes have false and 0.
    EXPECT_EQ(GameData::pickaxeLevels[0], 1);
    EXPECT_EQ(CountNonZero(GameData::pickaxeLevels), 1u);

    ASSERT_EQ(GameData::biomesUnlocked.size(), N<Biomes>());
    EXPECT_TRUE(GameData::biomesUnlocked[0]);
    EXPECT_EQ(CountTrue(GameData::biomesUnlocked), 1u);
}

// Code that indexes these arrays by enum value depends on their length. Each table row ties an
// array to its enum, and the loops check both the length and that no progress is set.
TEST_F(GameDataTest, ProgressArraysHaveOneEmptyElementPerMember) {
    const std::vector<std::tuple<const char*, const GameData::IntArray*, size_t>> ints = {
        {"activeBlockInventory", &GameData::activeBlockInventory, N<BlockIndex>()},
        {"totalBlockInventory", &GameData::totalBlockInventory, N<BlockIndex>()},
        {"totalBlocksBroken", &GameData::totalBlocksBroken, N<BlockIndex>()},
        {"chestsOpened", &GameData::chestsOpened, N<ChestSize>()},
        {"eventChestsOpened", &GameData::eventChestsOpened, N<SpecialEvent>()},
        {"biomesTimeUnlocked", &GameData::biomesTimeUnlocked, N<Biomes>()},
        {"ppsEquipmentLevels", &GameData::ppsEquipmentLevels, N<PPSEquipment>()},
        {"ppsCompanionLevels", &GameData::ppsCompanionLevels, N<Struts::PPSCompanion>()},
        {"seasonalItemLevels", &GameData::seasonalItemLevels, N<SeasonalItem>()},
        {"bossItemLevels", &GameData::bossItemLevels, N<Struts::BossPPSItem>()},
        {"biomeItems", &GameData::biomeItems, N<BiomeItem>()},
        {"skillLevels", &GameData::skillLevels, N<SkillType>()},
        {"skillTreePrestigeLevels", &GameData::skillTreePrestigeLevels, N<SkillTree>()},
    };
    // The table holds pointers, so the arrays are inspected in place and not copied.
    for (const auto& [name, array, size] : ints) {
        EXPECT_EQ(array->size(), size) << name;
        EXPECT_EQ(CountNonZero(*array), 0u) << name;
    }
    const std::vector<std::tuple<const char*, const GameData::BoolArray*, size_t>> bools = {
        {"chestTreasures", &GameData::chestTreasures, N<Struts::ChestTreasure>()},
        {"seasonalTreasures", &GameData::seasonalTreasures, N<SeasonalTreasure>()},
        {"rareKeyLevels", &GameData::rareKeyLevels, N<RareKey>()},
        {"tutorialsCompleted", &GameData::tutorialsCompleted, N<TutorialType>()},
        {"achievementsEarned", &GameData::achievementsEarned, N<Achievements::AcIds>()},
        {"GachievementsEarned", &GameData::GachievementsEarned, N<Achievements::AcIds>()},
        {"easterUIEggsCollected", &GameData::easterUIEggsCollected, N<Struts::EasterEggUILocations>()},
    };
    for (const auto& [name, array, size] : bools) {
        EXPECT_EQ(array->size(), size) << name;
        EXPECT_EQ(CountTrue(*array), 0u) << name;
    }
    // The size checks above follow the enum and would still pass if it grew. This fixed number
    // does not, so a change in the count of achievement ids has to be made here as well.
    EXPECT_EQ(N<Achievements::AcIds>(), 97u);
}

// Values are first moved away from their defaults, both ones that blanking resets and ones that it
// leaves alone. Without that step a field that was never touched would look the same as one that
// was reset.
TEST_F(GameDataTest, BlankStateClearsProgressAndKeepsTheRest) {
    GameData::currentPicks = 5000;
    GameData::activeBlockInventory[3] = 7;
    GameData::pickaxesUnlocked[5] = true;
    GameData::pickaxeLevels[0] = 9;
    GameData::biomesUnlocked[2] = true;
    GameData::achievementsEarned[10] = true;
    GameData::specialOfferNextPrompt = 40;
    GameData::pickFeatureHighlightNextPrompt = 40;
    GameData::offersPurchased = {"offer"};
    GameData::audioVolume = 0.25f;
    // Taken while slot 3 holds 7, so the last check can tell whether blanking the inventory also
    // changes a copy made earlier.
    const GameData::IntArray kept = GameData::activeBlockInventory;

    GameData::SetGameDataToBlank();

    EXPECT_EQ(CountNonZero(GameData::activeBlockInventory), 0u);
    // Blank means a new player's state and not all zeros: pickaxe 5 is locked again, but the wood
    // pickaxe stays owned and its level goes from 9 back to 1.
    EXPECT_EQ(CountTrue(GameData::pickaxesUnlocked), 1u);
    EXPECT_EQ(GameData::pickaxeLevels[0], 1);
    EXPECT_EQ(CountTrue(GameData::biomesUnlocked), 1u);
    EXPECT_TRUE(GameData::biomesUnlocked[0]);
    EXPECT_EQ(CountTrue(GameData::achievementsEarned), 0u);
    // The two prompt thresholds were both set to 40 and behave differently: this one returns to
    // its default of 6, while the feature highlight's threshold keeps the 40.
    EXPECT_EQ(GameData::specialOfferNextPrompt, 6);
    EXPECT_TRUE(GameData::offersPurchased.empty());
    EXPECT_EQ(GameData::audioVolume, 1.0f);
    // Not part of the blank state.
    EXPECT_EQ(GameData::currentPicks, 5000);
    EXPECT_EQ(GameData::pickFeatureHighlightNextPrompt, 40);
    // A copy taken before keeps its counts.
    EXPECT_EQ(kept[3], 7);
}

// While loadSucceeded is false, userID() returns an empty string. The second call shows that the
// first one did not create an id as a side effect. Once the flag is true, the first call makes an
// id and later calls return the same one.
TEST_F(GameDataTest, PlayerIdIsMadeOnlyAfterALoadAndThenKept) {
    EXPECT_EQ(GameData::userID(), "");
    EXPECT_EQ(GameData::userID(), "");

    GameData::loadSucceeded = true;
    const std::string id = GameData::userID();
    // A made id is 32 lowercase hexadecimal digits without separators. The length is checked
    // separately because the character check alone would also accept an empty string.
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(GameData::userID(), id);

    // A stored id replaces the made one and comes back unchanged, even though its capitals and
    // hyphen do not fit the format of a made id.
    GameData::setUserID("Stored-ID");
    EXPECT_EQ(GameData::userID(), "Stored-ID");

    GameData::ResetForTests();
    // The flag has to be true before the id is asked for. With it false, userID() would return an
    // empty string, which also differs from the old id, and the check would pass without a new id
    // being made.
    GameData::loadSucceeded = true;
    EXPECT_NE(GameData::userID(), id);
}

// ---- Gear store ----

using Row = std::pair<Struts::ItemType, int32_t>;

// Reduces the store list to plain pairs of type and index, in list order. Pairs can be compared,
// searched for and put in a set, which the item pointers would only allow by address. The result
// is a snapshot, so it must be taken again after the list is rebuilt.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const auto& item : GameData::GearStoreItemList) rows.emplace_back(item->iType, item->itemIndex);
    return rows;
}

// The index alone does not identify a row, since the same number occurs under several item types.
// The pair of type and index does.
Row Treasure(SeasonalTreasure t) { return {Struts::ItemType::SeasonalTreasure, engine::EnumToInt(t)}; }

// The order matters: the season test searches for these eight rows as one unbroken run, so a
// swapped or separated row makes the search fail.
const std::vector<Row> kWinterGroup = {
    Treasure(SeasonalTreasure::SnowGolem),   Treasure(SeasonalTreasure::PapaKlawzSuperBadge),
    Treasure(SeasonalTreasure::StuffedStocking), Treasure(SeasonalTreasure::Wreath),
    Treasure(SeasonalTreasure::SnoMonStatue), Treasure(SeasonalTreasure::HolidayTree),
    Treasure(SeasonalTreasure::CandyCane),   Treasure(SeasonalTreasure::SnoMonUltronPPSItem),
};

// Equipment 8, biome items 86, year-round treasures 26, winter treasures 8, machines 5,
// boss items 11, store powerups 3.
constexpr size_t kFullStore = 147;

TEST_F(GameDataTest, GearStorePlacesTheWinterTreasuresByTheSeason) {
    // winterFirst selects which of the two places the winter group is expected in. The rest of the
    // checks are the same for each season.
    struct Case {
        SpecialEvent season;
        bool winterFirst;
    };
    for (const Case c : {Case{SpecialEvent::None, false}, Case{SpecialEvent::Harvest, false},
                         Case{SpecialEvent::Winter, true}, Case{SpecialEvent::NewYear, true}}) {
        SCOPED_TRACE(std::string(engine::EnumName(c.season)));
        // The season must be set before the list is built, because the build decides where the
        // winter rows go. Changing it afterwards would leave the old order in place.
        EventController::ACTIVE_SEASON = c.season;
        GameData::InitStructData();
        const auto rows = Rows();
        // The loop builds the list four times in one test, so an exact size each time also shows
        // that a build replaces the previous rows and does not append to them.
        ASSERT_EQ(rows.size(), kFullStore);
        // A set drops equal pairs, so it has as many entries as the list only when no row occurs
        // twice.
        EXPECT_EQ(std::set<Row>(rows.begin(), rows.end()).size(), rows.size()) << "no row twice";
        for (size_t i = 0; i < GameData::GearStoreItemList.size(); ++i)
            EXPECT_EQ(GameData::GearStoreItemList[i]->originalListIndex, static_cast<int32_t>(i));

        // Finds the whole group in its exact order and gives the position of its first row, or end
        // when the group is missing or broken up.
        const auto winterAt = std::search(rows.begin(), rows.end(), kWinterGroup.begin(), kWinterGroup.end());
        ASSERT_NE(winterAt, rows.end());
        const auto pileOfCandy = std::find(rows.begin(), rows.end(), Treasure(SeasonalTreasure::PileOfCandy));
        if (c.winterFirst) {
            // The eight equipment rows take positions 0 to 7, so the winter group starts at 8.
            EXPECT_EQ(winterAt - rows.begin(), 8) << "right after the armour and weapons";
        } else {
            EXPECT_EQ(winterAt, pileOfCandy + 1) << "right after the last year-round treasure";
        }
        // Moving the winter group does not affect the end of the list: the third store powerup,
        // index 2, is last in each season.
        EXPECT_EQ(rows.back(), Row(Struts::ItemType::StorePowerup, 2));
    }
}

TEST_F(GameDataTest, GearStoreLeavesOutArmourAtItsFinalLevel) {
    // The final level is read at the current prestige level and stored as a fixed number. The
    // limit can rise later while the boots' level stays as it is, which the second half of this
    // test uses.
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)] = PPSGear::FinalLevelForItem(PPSEquipment::Boots);
    GameData::InitGearData();
    auto rows = Rows();
    // Only the boots' row goes, which leaves 146 of the 147.
    ASSERT_EQ(rows.size(), kFullStore - 1);
    const Row boots{Struts::ItemType::Equipment, engine::EnumToInt(PPSEquipment::Boots)};
    EXPECT_EQ(std::find(rows.begin(), rows.end(), boots), rows.end());
    EXPECT_EQ(rows[3], Row(Struts::ItemType::Equipment, engine::EnumToInt(PPSEquipment::Shovel))) << "later rows move up";
    // The index is given out after the finished item is left out, so the numbering has no gap: the
    // shovel now carries 3, the place the boots have in the full store.
    EXPECT_EQ(GameData::GearStoreItemList[3]->originalListIndex, 3);

    // A prestige opens another tier.
    PrestigeController::Level = 1;
    // The list does not follow level changes on its own and has to be built again. The boots'
    // stored level is unchanged but is now below the raised limit, so their row returns to
    // position 3.
    GameData::InitGearData();
    rows = Rows();
    EXPECT_EQ(rows.size(), kFullStore);
    EXPECT_EQ(rows[3], boots);
}

TEST_F(GameDataTest, GearStoreGroupsBiomeItemsByBiome) {
    GameData::InitGearData();
    std::vector<int32_t> biomeRows;
    for (const auto& [type, index] : Rows())
        if (type == Struts::ItemType::BiomeSpecific) biomeRows.push_back(index);
    // Asserted before the slice below, which needs at least eight rows. It also shows that
    // grouping by biome neither drops nor repeats a biome item by count.
    ASSERT_EQ(biomeRows.size(), N<BiomeItem>());
    // Plain's four items come first, then Desert's; JungleSpear (20) waits for the Jungle.
    EXPECT_EQ((std::vector<int32_t>(biomeRows.begin(), biomeRows.begin() + 8)),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Iterators into one vector compare by position, so the smaller one belongs to the row that
    // comes earlier in the store.
    const auto jungleSpear = std::find(biomeRows.begin(), biomeRows.end(), engine::EnumToInt(BiomeItem::JungleSpear));
    const auto lead = std::find(biomeRows.begin(), biomeRows.end(), engine::EnumToInt(BiomeItem::Lead));
    EXPECT_LT(lead, jungleSpear) << "Mesa comes before the Jungle";
}

// ---- Events ----

struct Listener {
    // Not owned, and shared by several listeners, so that one list shows the order in which they
    // were called. It has to outlive them.
    std::vector<std::string>* log;
    std::string name;
    void OnTimer() { log->push_back(name); }
    // Builds entries such as "b:", the block's name and "x0", so a single string shows who was
    // called and with which arguments.
    void OnBlocks(BlockIndex block, int32_t count) {
        log->push_back(name + ":" + std::string(engine::EnumName(block)) + "x" + std::to_string(count));
    }
};

TEST_F(GameDataTest, EventsAppendRemoveTheLastOccurrenceAndRaiseInOrder) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    // An action is an object pointer plus a method. Removal has to find an equal action, so the
    // same object and method must be given again.
    const engine::Action onA(&a, &Listener::OnTimer), onB(&b, &Listener::OnTimer);

    GameData::OnTimerEvent.Invoke();  // nobody listening: nothing happens
    GameData::OnTimerEvent += onA;
    GameData::OnTimerEvent += onB;
    GameData::OnTimerEvent += onA;
    GameData::OnTimerEvent.Invoke();
    // The same action may be subscribed twice and is then called twice, each time at its own place
    // in the order.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    log.clear();
    GameData::OnTimerEvent -= onA;  // the last occurrence goes
    GameData::OnTimerEvent.Invoke();
    // Taking the last occurrence out of a, b, a leaves a, b. Removing the first one would have
    // left b, a, so the result tells the two rules apart.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    log.clear();
    GameData::OnTimerEvent -= onA;
    GameData::OnTimerEvent -= onA;  // not subscribed any more: no effect
    GameData::OnTimerEvent.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));

    log.clear();
    // Subscribed as b before a, so the expected order can only come from the order of subscription
    // and not from the names. A count of 0 is still passed on to the listeners.
    GameData::BlockAddedEvent += GameData::BlockAddedDel(&b, &Listener::OnBlocks);
    GameData::BlockAddedEvent += GameData::BlockAddedDel(&a, &Listener::OnBlocks);
    GameData::BlockAddedEvent.Invoke(static_cast<BlockIndex>(0), 0);
    const std::string block(engine::EnumName(static_cast<BlockIndex>(0)));
    EXPECT_EQ(log, (std::vector<std::string>{"b:" + block + "x0", "a:" + block + "x0"}));
}

// The event is subscribed to, unsubscribed from and raised on several threads at once. A lost
// update would leave the final count short, or leave in a handler that was removed.
TEST_F(GameDataTest, SubscribingFromOtherThreadsLosesNoSubscriber) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::string> log;
    // Created at full size up front, because the event keeps pointers to the elements and a
    // growing vector would move them.
    std::vector<Listener> listeners(kThreads * kPerThread, Listener{&log, ""});
    std::atomic<bool> done{false};
    std::atomic<int> raises{0};

    // One thread keeps raising, as the main thread would, while four others subscribe (and
    // unsubscribe every second handler again).
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads are running. The
        // other variables are shared by reference and outlive the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each thread uses its own block of 200 listeners: thread 2 at i = 5 takes number
                // 405, so no two threads share one.
                Listener& l = listeners[static_cast<size_t>(t * kPerThread + i)];
                GameData::PPSChangeEvent += engine::Action(&l, &Listener::OnTimer);
                // A newly built action for the same object and method matches the one just added.
                // Odd handlers are removed, so 100 of each thread's 200 remain.
                if (i % 2 == 1) GameData::PPSChangeEvent -= engine::Action(&l, &Listener::OnTimer);
            }
        });
    }
    std::thread raiser([&] {
        // The body runs before the flag is tested, so there is at least one raise even if the
        // subscribers have already finished.
        do {
            GameData::PPSChangeEvent.Invoke();
            raises.fetch_add(1);
        } while (!done);
    });
    // The order matters: the subscribers finish first, so raising goes on for as long as they
    // work, then the flag ends the raiser's loop. Joining the raiser before setting the flag would
    // wait forever.
    for (auto& th : threads) th.join();
    done = true;
    raiser.join();

    EXPECT_GT(raises.load(), 0);
    EXPECT_EQ(GameData::PPSChangeEvent.Count(), static_cast<size_t>(kThreads * kPerThread / 2));
    // The raiser has filled the log with an unpredictable number of entries. The log has no lock,
    // so it may be touched here only because the raiser has been joined.
    log.clear();
    GameData::PPSChangeEvent.Invoke();
    // One more raise with no other thread running calls each remaining handler once: 4 * 200 / 2 =
    // 400 entries.
    EXPECT_EQ(log.size(), static_cast<size_t>(kThreads * kPerThread / 2));
}

} // namespace
