// The boss cycle: the quota and its gates, the cooldown's ticks and readiness, the rotation and
// the server's seasons, time away, and the counters through the save record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"
#include "support/Tutorials.h"
#include "backend/PFServerTime.h"
#include "bosses/BossTest.h"
#include "core/Common.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "tutorials/TutorialController.h"

using namespace engine;

namespace {

// Drives the static state of BossControllerNew, its block count, cooldown, rotation list and
// index, and checks how each step of the cycle changes it. Most tests set those fields directly,
// make one call or let a tick pass, and read the fields back. A summon needs the cooldown at 0 and
// the quota met, so the tests that count blocks or summon call ResetTimer() first. The fixture's
// handlers count the controller's events once Listen() has run. Seasons are fed in as JSON text
// through GameData::bossQueueList and take effect at UpdateBossList().
class BossCycleTest : public tw::test::BossTest {
protected:
    // Reports n broken blocks one at a time, so the gates and the cap are applied to each block
    // separately.
    static void Break(int n) {
        for (int i = 0; i < n; ++i) BossControllerNew::OnWallBreak(BlockIndex::Dirt);
    }
    struct Counts {
        int increase = 0, wrongBiome = 0, timerChange = 0, ready = 0;
    };
    // Events raised before this call are not counted, so a test that checks counts calls it first.
    void Listen() {
        BossControllerNew::OnBossBlockIncrease.Add(Action(this, &BossCycleTest::OnIncrease));
        BossControllerNew::OnBossProgressWrongBiome.Add(Action(this, &BossCycleTest::OnWrong));
        BossControllerNew::OnBossSummonTimerChange.Add(Action(this, &BossCycleTest::OnTimer));
        BossControllerNew::OnBossReady.Add(Action(this, &BossCycleTest::OnReady));
    }
    void OnIncrease() { ++counts.increase; }
    void OnWrong() { ++counts.wrongBiome; }
    void OnTimer() { ++counts.timerChange; }
    void OnReady() { ++counts.ready; }
    static int64_t Now() { return Brelvox::Common::ToUnixTime(Clock::UtcNow()); }
    // Writes one season with its start as a bare number and its end as a quoted string, so the
    // reader has to accept both forms. The boss names go in as they are, and the caller supplies
    // their quotes and commas.
    static std::string Season(int64_t start, int64_t end, const std::string& bosses) {
        return "{\"startTime\": " + std::to_string(start) + ", \"endTime\": \"" + std::to_string(end) +
               "\", \"BossList\": [" + bosses + "]}";
    }
    Counts counts;
};

TEST_F(BossCycleTest, BlocksCountOnlyOnceTheCooldownIsOverAndOnlyInTheTopBiome) {
    Listen();
    // Slightly more than a second lets one tick through, which takes the cooldown from its base to
    // one less.
    RunFor(1.05);
    ASSERT_EQ(BossControllerNew::bossSummonTimerRemaining, GameBalance::gameBalance->BossTimerBase - 1);
    Break(5);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 0) << "the cooldown still runs";
    EXPECT_EQ(counts.increase + counts.wrongBiome, 0);

    // The skip puts the cooldown at 0, and from here on blocks count.
    BossControllerNew::ResetTimer();
    Break(3);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 3);
    EXPECT_EQ(counts.increase, 3);

    GameData::biomesUnlocked[1] = true;  // Plain is no longer the top biome
    Break(1);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 3);
    EXPECT_EQ(counts.wrongBiome, 1);
    BiomeController::SetBiome(Biomes::Wasteland, false, true, false);  // a special biome counts
    Break(1);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 4);

    tw::test::TutorialPending(TutorialType::FTE1_swing);  // still learning to swing
    GameData::biomesUnlocked[1] = false;
    // The special biome is still set and would let this block count, so the pending tutorial is
    // what stops it.
    Break(1);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 4) << "the boss gate is closed";
}

TEST_F(BossCycleTest, TheRequirementIsTheTutorialsTenThenTheBalancesHundredAndTheCountStopsThere) {
    // The small quota needs the boss tutorial pending, the second biome locked and no prestige.
    // The steps below break the last two conditions one at a time, and either one brings back 100.
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    BossControllerNew::ResetTimer();
    EXPECT_EQ(BossControllerNew::BossBlockRequirement(), 10);
    // Fifteen breaks against a quota of 10 leave 10; the surplus is dropped, not carried to the
    // next boss.
    Break(15);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 10);
    GameData::biomesUnlocked[1] = true;
    EXPECT_EQ(BossControllerNew::BossBlockRequirement(), 100);
    PrestigeController::Level = 1;
    // The biome is locked again so that the prestige level alone accounts for the 100.
    GameData::biomesUnlocked[1] = false;
    EXPECT_EQ(BossControllerNew::BossBlockRequirement(), 100) << "after a prestige";
}

TEST_F(BossCycleTest, ReadinessIsSeenAtTheNextTickAndLostAgainWhenTheSummonStarts) {
    Listen();
    BossControllerNew::ResetTimer();
    EXPECT_EQ(counts.timerChange, 0) << "the skip leaves 0 without a change event";
    Break(GameBalance::gameBalance->BossBlockRequirement);
    EXPECT_TRUE(BossControllerNew::BossIsReady());
    EXPECT_EQ(counts.ready, 0) << "readiness is raised by the tick, not by the break";
    RunFor(1.05);
    EXPECT_EQ(counts.ready, 1);
    // The summon ends readiness, and the next tick raises the same event again. A listener
    // therefore cannot take the event to mean ready and has to ask BossIsReady().
    BossControllerNew::SummonBoss();
    EXPECT_TRUE(BossControllerNew::BossActive);
    RunFor(1.05);
    EXPECT_EQ(counts.ready, 2);

    BossControllerNew::SetTimer(10);
    EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, 10) << "the wait set is the wait left";
    // This is the only change event of the whole test, although ticks have passed with the
    // cooldown at 0.
    EXPECT_EQ(counts.timerChange, 1);
}

TEST_F(BossCycleTest, TheRotationSkipsTheWitchBelowTheFourthBiomeInOnePass) {
    struct Case {
        std::vector<BossType> list;
        int32_t index, topBiome;
        BossType next;
        // The index expected after the call: the choice writes back the place it settled on,
        // already wrapped into the list.
        int32_t stored;
    };
    using B = BossType;
    const std::vector<B> defaults{B::Sono, B::BoleMole, B::Riptide, B::Meatloaf, B::GORG, B::Witch};
    // The default list has six entries. Index 13 wraps to 13 - 12 = 1, BoleMole, and -1 goes to 0.
    // At index 5 the Witch is passed over with top biome 2, which wraps to Sono at 0, but stays
    // with top biome 3. A list of the Witch alone still returns her after one pass, so the search
    // cannot loop forever.
    const Case cases[] = {
        {defaults, 5, 2, B::Sono, 0},    {defaults, 5, 3, B::Witch, 5}, {defaults, 13, 0, B::BoleMole, 1},
        {defaults, -1, 0, B::Sono, 0},   {{B::Witch}, 0, 1, B::Witch, 0},
        {{}, 4, 0, B::Sono, 4},  // an empty list: the first default boss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << ", top biome " << c.topBiome);
        BossControllerNew::BossRotationList = c.list;
        BossControllerNew::BossSummonIndex = c.index;
        // Unlocks the biomes from 0 up to the case's top one and locks the rest, so nothing is
        // left over from the case before.
        for (int32_t b = 0; b < 6; ++b) GameData::biomesUnlocked[static_cast<size_t>(b)] = b <= c.topBiome;
        EXPECT_EQ(BossControllerNew::GetNextBossType(), c.next);
        EXPECT_EQ(BossControllerNew::BossSummonIndex, c.stored);
    }
}

TEST_F(BossCycleTest, AListThatCannotSummonNowDoesNothing) {
    BossControllerNew::BossRotationList = {BossType::Witch};
    // The cooldown is over and the quota is met, so the list is the one thing left to stop the
    // summon. GetNextBossType() may still name the Witch for such a list, so its answer alone does
    // not mean that a summon can go ahead.
    BossControllerNew::ResetTimer();
    BossControllerNew::blocksForSummon = BossControllerNew::BossBlockRequirement();
    BossControllerNew::SummonBoss();
    EXPECT_FALSE(BossControllerNew::BossActive);
}

TEST_F(BossCycleTest, TheSeasonInForceGivesTheRotationAndItsSeasonalBoss) {
    const int64_t now = Now();
    struct Case {
        const char* name;
        std::string doc;
        std::vector<BossType> rotation;
    };
    using B = BossType;
    const std::vector<B> defaults = GameBalance::gameBalance->BossRotationDefault;
    // A list of its own, so a case that leaves the rotation alone can be told from one that falls
    // back to the defaults.
    const std::vector<B> before{B::Bunny};
    // There are three outcomes. A season in force with a known boss gives its list, with names
    // matched whatever their case, and a season naming only unknown bosses is passed over for the
    // next. With no season in force the defaults return. A document that cannot be read, or a
    // season in force without a list, leaves the rotation as it was.
    const Case cases[] = {
        {"one season", "{\"BossSeason\": [" + Season(now - 10, now + 100, "\"Sono\", \"gorg\", \"SpookyWitch\"") + "]}",
         {B::Sono, B::GORG, B::SpookyWitch}},
        {"the first good season wins",
         "{\"BossSeason\": [" + Season(now - 10, now + 100, "\"Nobody\"") + ", " + Season(now - 5, now + 50, "\"Paper\"") +
             ", " + Season(now - 5, now + 50, "\"Radiv\"") + "]}",
         {B::Paper}},
        {"the end is exclusive", "{\"BossSeason\": [" + Season(now - 10, now, "\"Paper\"") + "]}", defaults},
        {"no seasons", "{}", defaults},
        {"a season in force without a list", "{\"BossSeason\": [{\"startTime\": 0, \"endTime\": " + std::to_string(now + 9) + "}]}",
         before},
        {"not an object", "[1, 2]", before},
        {"not JSON", "{\"BossSeason\": [", before},
        {"a time that is no number", "{\"BossSeason\": [{\"startTime\": \"soon\", \"endTime\": 1}]}", before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossControllerNew::BossRotationList = before;
        GameData::bossQueueList = c.doc;
        BossControllerNew::UpdateBossList();
        EXPECT_EQ(BossControllerNew::BossRotationList, c.rotation);
    }
}

TEST_F(BossCycleTest, ANewSeasonRegistersItsBossOnceAndResetsTheKills) {
    const int64_t now = Now();
    // The seasonal boss stands second of three, so it is found by what it is and not by its place
    // in the list.
    GameData::bossQueueList = "{\"BossSeason\": [" + Season(now - 10, now + 100, "\"Sono\", \"SpookyWitch\", \"GORG\"") + "]}";
    GameData::BossSeasonKills = 7;
    BossControllerNew::UpdateBossList();
    EXPECT_EQ(GameData::lastSeasonalBossName, "SpookyWitch");
    EXPECT_EQ(GameData::lastBossSeasonEndTime, now + 100);
    EXPECT_EQ(GameData::BossSeasonKills, 0);
    EXPECT_TRUE(GameData::lastSeasonalBossActive);
    // The kills are set to a new value before the same document is read again; a second
    // registration would put them back to 0.
    GameData::BossSeasonKills = 3;
    BossControllerNew::UpdateBossList();
    EXPECT_EQ(GameData::BossSeasonKills, 3) << "the same season again keeps its kills";
}

TEST_F(BossCycleTest, TimeAwayLowersTheCooldownByItsWholeSeconds) {
    struct Case {
        double away;
        int32_t left;
    };
    // Part seconds are dropped: 3599.9 counts as 3599 and leaves 7201. A negative time away, as
    // after the clock was set back, changes nothing, and 20000 seconds stop at 0 instead of going
    // below it.
    for (const Case c : {Case{3599.9, 10800 - 3599}, Case{-50, 10800}, Case{20000, 0}}) {
        SCOPED_TRACE(c.away);
        BossControllerNew::bossSummonTimerRemaining = 10800;
        BossControllerNew::UpdateTimerFromResume(Clock::UtcNow() - TimeSpan::FromSeconds(c.away));
        EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, c.left);
    }
}

TEST_F(BossCycleTest, TheCooldownReadsAsATimeOfDay) {
    // Hours wrap at a day: 90000 seconds are 25 hours and read as 01:00:00. A longer cooldown
    // would look shorter than it is.
    for (auto [seconds, text] : {std::pair{10800, "03:00:00"}, {59, "00:00:59"}, {90000, "01:00:00"}, {7500, "02:05:00"}}) {
        BossControllerNew::bossSummonTimerRemaining = seconds;
        EXPECT_EQ(BossControllerNew::GetSummonTimerString(), text);
    }
}

TEST_F(BossCycleTest, TheCountersComeBackFromTheSaveRecord) {
    BossControllerNew::LoadFromSave(42, 1234, 9);
    EncryptPrefs record;
    SavedState::Capture(record);
    // The reset wipes the live counters, so the values checked below can come only from the
    // record.
    BossControllerNew::Reset();
    SavedState::RestoreState(record);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 42);
    EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, 1234);
    EXPECT_EQ(BossControllerNew::BossSummonIndex, 9);
}

TEST_F(BossCycleTest, EveryBossHasDataAndATemplateAndABadEntryIsLeftOut) {
    for (BossType b : EnumValues<BossType>()) {
        SCOPED_TRACE(EnumName(b));
        auto data = BossControllerNew::GetBossData(b);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->BossType, b);
        EXPECT_NE(Resources::Load<Template>(data->BossPrefab.assetRelativePath), nullptr);
    }
    // The second entry names an unknown record and the third has no health, and both are dropped
    // without spoiling the rest. The last repeats Sono with a gold chest; the sono chest checked
    // below shows that the first entry is the one kept.
    const auto read = BossData::ReadDocument(
        R"({"bosses": [{"BossType": "Sono", "BossRecord": "BossSonoWins", "ChestToAward": "sono"},
                       {"BossType": "Paper", "BossRecord": "NoSuchRecord", "ChestToAward": "paper"},
                       {"BossType": "Radiv", "BossRecord": "BossRadivWins", "ChestToAward": "radiv", "TotalHealth": 0},
                       {"BossType": "Sono", "BossRecord": "BossSonoWins", "ChestToAward": "gold"}]})",
        "test");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->ChestToAward, ChestSize::sono);
}

} // namespace
