// Day and night from the local clock and the timed visits of time-limited biomes.
#include <algorithm>

#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"
#include "mining/BiomeController.h"
#include "mining/MiningTest.h"
#include "state/GameDataBiomes.h"

using namespace tw::test;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Only the first biome starts unlocked, so the tests enter the others by force.
class BiomeTimeTest : public MiningTest {
protected:
    void SetUp() override {
        MiningTest::SetUp();
        GameData::biomesUnlocked.assign(engine::EnumCount<Biomes>(), false);
        GameData::biomesUnlocked[0] = true;
    }
    // The scene instance, started: its timers and the stones of the Twilight Forest.
    BiomeController* StartRegistry() {
        // The frame after creation lets the registry start. What a test wants it to find in the
        // block tables has to be prepared before this call.
        auto* registry = engine::GameObject::Create("BiomeController")->AddComponent<BiomeController>();
        Frames(1);
        return registry;
    }
    // A switch with the effect happens on the next frame while no scene effects exist.
    void Tick(BiomeController* registry, int seconds = 1) {
        // Each call stands for one second of the timers, so a long visit needs no running clock.
        // The queue is drained once, after the last call, so a switch asked for on the way shows
        // only at the end.
        for (int i = 0; i < seconds; ++i) registry->CheckBiomeTimers();
        engine::MainThreadQueue::Drain();
    }
    static bool TwilightHolds(BlockIndex kind) {
        // The lookup is used unchecked and relies on the balance having a table for the Twilight
        // Forest.
        return GameBalance::gameBalance->BiomeDef.find(Biomes::TwilightForest)->second.contains(kind);
    }
};

} // namespace

TEST_F(BiomeTimeTest, TheLocalHourMakesDayOrNightAndTheOverrideInvertsIt) {
    // The pairs sit on both sides of each turn: day runs from 6:00:00 up to and including
    // 17:59:59. The time is passed in, so the clock plays no part here.
    const struct {
        int h, m, s;
        TimeOfDay plain;
    } cases[] = {
        {5, 59, 59, TimeOfDay::Night},
        {6, 0, 0, TimeOfDay::Day},
        {17, 59, 59, TimeOfDay::Day},
        {18, 0, 0, TimeOfDay::Night},
    };
    for (bool inverted : {false, true}) {
        BiomeController::OverrideOppositeTimeOfDay = inverted;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + (inverted ? " inverted" : ""));
            const TimeOfDay expected = inverted ? (c.plain == TimeOfDay::Day ? TimeOfDay::Night : TimeOfDay::Day) : c.plain;
            EXPECT_EQ(BiomeController::TimeOfDayAt(DateTime(2026, 3, 1, c.h, c.m, c.s, 0, DateTimeKind::Local)), expected);
        }
    }
}

// The check runs on the local clock once a second; each turn is announced once and swaps the
// Twilight Forest's stone.
TEST_F(BiomeTimeTest, EachTurnOfTheDayIsAnnouncedOnceAndSwapsTheTwilightStone) {
    engine::Clock::SetZoneOffset(engine::TimeSpan(2, 0, 0));
    engine::Clock::SetUtcNow(DateTime(2026, 3, 1, 15, 59, 58, 0, DateTimeKind::Utc));  // 17:59:58 local
    int changes = 0;
    // Subscribed before the registry starts, so the 0 checked below also shows that the first
    // reading of the day is not announced as a change.
    BiomeController::DayNightChange.Add(engine::Action::Anonymous([&] { ++changes; }));
    // Runs the check once a second while time passes; the other tests of this fixture call the
    // registry directly and do without it.
    engine::GameObject::Create("Timers")->AddComponent<TimerController>();
    StartRegistry();
    EXPECT_TRUE(TwilightHolds(BlockIndex::DawnStone));
    EXPECT_FALSE(TwilightHolds(BlockIndex::DuskStone)) << "by day only the dawn stone";
    RunFor(1.0);
    EXPECT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Day);
    EXPECT_EQ(changes, 0);
    // One second in, it was 17:59:59 and still day. Two more bring the clock to 18:00:01, past the
    // turn, which gives exactly one announcement.
    RunFor(2.0);
    EXPECT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Night);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(TwilightHolds(BlockIndex::DuskStone));
    EXPECT_FALSE(TwilightHolds(BlockIndex::DawnStone));
    RunFor(3.0);
    EXPECT_EQ(changes, 1) << "the same answer again raises nothing";
    BiomeController::OverrideOppositeTimeOfDay = true;
    // A second and a half is long enough for at least one more check, which finds the inverted
    // answer although the hour is still in the evening.
    RunFor(1.5);
    EXPECT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Day);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(TwilightHolds(BlockIndex::DawnStone));
    EXPECT_FALSE(TwilightHolds(BlockIndex::DuskStone));
}

// A stone the table lacked when the registry started is not put in; the other still goes.
TEST_F(BiomeTimeTest, AStoneNeverTakenIsNotAddedWhileTheOtherIsStillRemoved) {
    // Taken out before the registry starts, because that is when it picks up the two stones it
    // will later put in and take out.
    GameBalance::gameBalance->BiomeDef.find(Biomes::TwilightForest)->second.erase(BlockIndex::DuskStone);
    StartRegistry();
    BiomeController::SetCurrentTimeOfDay(TimeOfDay::Night);
    EXPECT_FALSE(TwilightHolds(BlockIndex::DuskStone));
    EXPECT_FALSE(TwilightHolds(BlockIndex::DawnStone));
    // The dawn stone, removed for the night, returns, since the registry had it from the start.
    BiomeController::SetCurrentTimeOfDay(TimeOfDay::Day);
    EXPECT_TRUE(TwilightHolds(BlockIndex::DawnStone));
}

TEST_F(BiomeTimeTest, ATimedVisitEndsInPlainAtItsLastTickAndOnlyInItsOwnBiome) {
    BiomeController* registry = StartRegistry();
    BiomeController::SetupTimeLimitedBiome(Biomes::Lucky, 90);
    BiomeController::SetBiome(Biomes::Lucky, false, true, false);
    EXPECT_EQ(GameData::biomesTimeUnlocked[static_cast<size_t>(Biomes::Lucky)], 1);
    // After 89 ticks 90 - 89 = 1 second is left and the visit still holds; the next tick brings it
    // to 0 and sends the player to Plain.
    Tick(registry, 89);
    EXPECT_EQ(Current().biomeLocation, Biomes::Lucky);
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), 1);
    Tick(registry);
    EXPECT_EQ(Current().biomeLocation, Biomes::Plain) << "the 90th tick";
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), 0);
    Tick(registry, 5);
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), -5) << "a run-out timer keeps counting";
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Sky), 0) << "no timer";

    // Run out while the player is elsewhere: no switch.
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    // The timer of Lucky is already below zero and goes on falling from -5, yet a tick acts only
    // when the player is in the biome that the timer belongs to.
    Tick(registry, 3);
    EXPECT_EQ(Current().biomeLocation, Biomes::Desert);

    // Ended early: back at the next tick, not counted as a visit.
    BiomeController::SetupTimeLimitedBiome(Biomes::Lucky, 90);
    BiomeController::SetBiome(Biomes::Lucky, false, true, false);
    BiomeController::ResetTimeLimiteBiomes(Biomes::Lucky);
    // The second setup made it 2, and ending the visit early leaves that count as it is.
    EXPECT_EQ(GameData::biomesTimeUnlocked[static_cast<size_t>(Biomes::Lucky)], 2);
    Tick(registry);
    EXPECT_EQ(Current().biomeLocation, Biomes::Plain);

    // An hour away: the timer is lowered, the next tick sends the player back.
    BiomeController::SetupTimeLimitedBiome(Biomes::Lucky, 90);
    BiomeController::SetBiome(Biomes::Lucky, false, true, false);
    // Lowers the timer by the whole absence, 90 - 3600 = -3510, but does not switch by itself. The
    // start from 90 also shows that a new setup replaces what was left of the old timer.
    BiomeController::UpdateTimers(3600);
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), -3510);
    EXPECT_EQ(Current().biomeLocation, Biomes::Lucky);
    Tick(registry);
    EXPECT_EQ(Current().biomeLocation, Biomes::Plain);
}

TEST_F(BiomeTimeTest, SavedTimersComeBackInOrderAndAnUnknownBiomeIsDropped) {
    BiomeController::SetupTimeLimitedBiome(Biomes::Lucky, 40);
    BiomeController::SetupTimeLimitedBiome(Biomes::Sky, 12);
    std::vector<BiomeTimer> saved = BiomeController::SerializeBiomeTimers();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].biome, Biomes::Lucky);
    EXPECT_EQ(saved[1].timeRemainingSeconds, 12);
    // The seconds come first, then a biome number outside the enum, as a damaged save might hold.
    saved.push_back({7, static_cast<Biomes>(99)});
    // Lucky and Sky are still running when the list is loaded. A size of 2 afterwards shows that
    // they are not doubled and that the unknown entry is left out.
    BiomeController::DeserializeBiomeTimers(saved);
    EXPECT_EQ(BiomeController::BiomeDurations.size(), 2u);
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Lucky), 40);
    EXPECT_EQ(BiomeController::GetTimeRemainingBiome(Biomes::Sky), 12);
}
