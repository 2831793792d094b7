// The Witch's memory game: the sequences and their lengths, the hits of an open phase, her flight
// to another biome and her return by the biome menu or her portal, and that nothing reaches her
// once she is gone.
#include <gtest/gtest.h>

#include <string>

#include "bosses/BossTest.h"
#include "bosses/WitchBoss.h"
#include "engine/Random.h"
#include "events/ChatBoxController.h"
#include "events/UIChatBoxInstance.h"
#include "fx/OverTimeMovers.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "progression/RecordsController.h"
#include "state/GameDataBiomes.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

// Takes the Witch round her cycle: a sequence is shown, the player repeats it, she opens to hits,
// flees to a biome and is brought back for the next sequence. The helpers move the clock past one
// stage at a time, so they must be called in that order: ToFirstSequence, WaitForTaps, then taps
// and hits, then Return. A wrong tap sends her off at once, without an open phase. The open biomes
// are static game data that decide where she can flee, so a test that depends on them sets them
// before the summon.
class WitchTest : public tw::test::BossTest {
protected:
    // Only these biomes are open; the game stands in the first.
    static void Unlock(std::initializer_list<Biomes> open) {
        // Clears the flags but keeps the length of the list, which is indexed by the biome's
        // number.
        GameData::biomesUnlocked.assign(GameData::biomesUnlocked.size(), false);
        for (Biomes b : open) GameData::biomesUnlocked[static_cast<size_t>(EnumToInt(b))] = true;
    }
    WitchBoss* SummonWitch(BossType type = BossType::Witch) {
        // Fixes the draws before the summon, so her sequences and flights repeat from run to run.
        Random::InitState(7);
        BossScript* boss = Summon(type);
        return boss ? ComponentCast<WitchBoss>(boss) : nullptr;
    }
    // From the summon through the intro to the sequence shown in full.
    void ToFirstSequence() { RunFor(1.0 + 2.0 + 0.1); }
    // Taps count once the sequence has been shown, at 0.75 s a target: 3.05 s for four targets,
    // 3.8 s for five.
    void WaitForTaps(WitchBoss* w) { RunFor(0.75 * static_cast<double>(w->TargetOrder().size()) + 0.05); }
    static void TapTarget(WitchBoss* w, int32_t id) { w->matchTargets[static_cast<size_t>(id)]->OnTap(); }
    static void RepeatSequence(WitchBoss* w) {
        // Walks a copy of the order, because the taps act on the boss while the loop runs.
        for (int32_t id : std::vector<int32_t>(w->TargetOrder())) TapTarget(w, id);
    }
    // The next id after the expected one, wrapping within the four targets: 3 gives 0, so it can
    // never be the right one. Needs a sequence that is not yet finished.
    static int32_t WrongTarget(WitchBoss* w) { return (w->TargetOrder()[static_cast<size_t>(w->TapIndex())] + 1) % 4; }
    // Fled, then brought back by her portal, up to the next sequence shown in full.
    void Return(WitchBoss* w) {
        // Long enough for the two seconds between a fifth hit and her flight; after a wrong tap
        // she has fled already.
        RunFor(3.1);
        ASSERT_TRUE(w->HasFled());
        w->OnBiomePortalTapped(w->TargetBiome());
        RunFor(1.5 + 0.05);
        WaitForTaps(w);
    }
    // Without a screen manager the answer is false, the same as for menus that are free.
    static bool MenusBlocked() {
        UIScreenManager* m = UIScreenManager::Instance.get();
        return m && m->ClickBlockSourceCount() > 0;
    }
};

TEST_F(WitchTest, SequencesGrowOnlyAfterAFiveHitPhase) {
    Unlock({Biomes::Plain, Biomes::Desert, Biomes::Snow});
    WitchBoss* w = SummonWitch();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TimerWidget(), nullptr) << "the clock waits for the intro";
    ToFirstSequence();
    ASSERT_EQ(w->TargetOrder().size(), 4u);
    EXPECT_NE(w->TimerWidget(), nullptr);
    EXPECT_TRUE(MenusBlocked());
    const int32_t health = w->CurrentBossHealth;
    // The right target is tapped on purpose: the index stays at 0 because taps are not taken yet,
    // not because the tap was wrong.
    TapTarget(w, w->TargetOrder()[0]);
    EXPECT_EQ(w->TapIndex(), 0) << "no taps while the sequence is shown";
    WaitForTaps(w);

    Hit(w);
    EXPECT_EQ(w->CurrentBossHealth, health) << "closed to hits";
    RepeatSequence(w);
    ASSERT_TRUE(w->IsVulnerable());
    // The sixth hit comes after the phase has closed and must take nothing, hence 5 and not 6.
    for (int i = 0; i < 6; ++i) Hit(w);
    EXPECT_EQ(w->CurrentBossHealth, health - 5) << "five hits a phase";
    EXPECT_EQ(w->Phase(), 1);
    RunFor(1.9);
    EXPECT_FALSE(w->HasFled()) << "two seconds before she flees";
    Return(w);
    EXPECT_EQ(w->TargetOrder().size(), 5u);

    // A wrong tap and a phase left to run out leave the length as it is.
    TapTarget(w, WrongTarget(w));
    EXPECT_TRUE(w->HasFled());
    Return(w);
    EXPECT_EQ(w->TargetOrder().size(), 5u);
    RepeatSequence(w);
    ASSERT_TRUE(w->IsVulnerable());
    Hit(w);
    // The open phase lasts five seconds. It ends here with one hit of five, so she flees without
    // the phase number or the sequence growing.
    RunFor(5.05);
    EXPECT_TRUE(w->HasFled());
    EXPECT_EQ(w->HitsThisPhase(), 1);
    Return(w);
    EXPECT_EQ(w->TargetOrder().size(), 5u);
    EXPECT_EQ(w->Phase(), 1);
}

TEST_F(WitchTest, AKillingFifthHitWinsAndSheDoesNotFlee) {
    Unlock({Biomes::Plain, Biomes::Snow});
    WitchBoss* w = SummonWitch();
    ASSERT_NE(w, nullptr);
    ToFirstSequence();
    WaitForTaps(w);
    RepeatSequence(w);
    // Makes the fifth hit both the last of the phase and the killing one, so the win has to take
    // precedence over the flight.
    w->CurrentBossHealth = 5;
    for (int i = 0; i < 5; ++i) Hit(w);
    EXPECT_TRUE(w->Success);
    EXPECT_TRUE(w->HasDefeated());
    RunFor(0.5);
    EXPECT_FALSE(w->HasFled());
}

TEST_F(WitchTest, SheFleesToAnotherBiomeAndOnlyThatBiomeBringsHerBack) {
    Unlock({Biomes::Plain, Biomes::Desert, Biomes::Snow});
    WitchBoss* w = SummonWitch();
    ASSERT_NE(w, nullptr);
    ToFirstSequence();
    WaitForTaps(w);
    TapTarget(w, WrongTarget(w));
    // Her destination is settled by the wrong tap itself, before she has vanished.
    const Biomes fled = w->TargetBiome();
    EXPECT_NE(fled, Biomes::Plain);
    EXPECT_FALSE(w->TimerIsTicking()) << "the clock stands still while she vanishes";
    RunFor(2.05);
    EXPECT_TRUE(w->TimerIsTicking());
    EXPECT_FALSE(MenusBlocked()) << "the biome menu can be used";
    RunFor(1.0);
    UIChatBoxInstance* chat = w->UIParent ? w->UIParent->GetComponentInChildren<UIChatBoxInstance>() : nullptr;
    ASSERT_NE(chat, nullptr) << "her line shows in her interface";
    EXPECT_EQ(chat->m_data->name, w->ChatKeyFor(fled));

    // The open biome that is neither the one the game stands in nor hers: if she fled to Snow this
    // is Desert, otherwise Snow.
    const Biomes other = fled == Biomes::Snow ? Biomes::Desert : Biomes::Snow;
    BiomeController::SetBiome(other, false, false, false);
    EXPECT_TRUE(w->HasFled()) << "another biome does nothing";
    BiomeController::SetBiome(fled, false, false, false);
    EXPECT_FALSE(w->HasFled());
    // Coming back by the biome change takes as long as by the portal, 1.5 s. The length is still
    // four because no five-hit phase was finished.
    RunFor(1.55);
    EXPECT_TRUE(MenusBlocked());
    EXPECT_EQ(w->TargetOrder().size(), 4u);
}

TEST_F(WitchTest, WithOneBiomeSheComesBackByHerselfAfterThreeSeconds) {
    Unlock({Biomes::Plain});
    WitchBoss* w = SummonWitch();
    ASSERT_NE(w, nullptr);
    ToFirstSequence();
    WaitForTaps(w);
    TapTarget(w, WrongTarget(w));
    // Read on both sides of the three seconds: still away at 2.95 s, back at 3.05 s. Nobody
    // changes the biome or taps a portal here.
    RunFor(2.95);
    EXPECT_TRUE(w->HasFled());
    RunFor(0.1);
    EXPECT_FALSE(w->HasFled());
    EXPECT_EQ(w->UIParent->GetComponentInChildren<UIChatBoxInstance>(), nullptr) << "no line without a flight";
}

TEST_F(WitchTest, TheSpookyWitchSpeaksHerOwnLinesAndTheArenaTurnsAfterFourWins) {
    WitchBoss* w = SummonWitch(BossType::SpookyWitch);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ChatKeyFor(Biomes::Snow), "SpookyWitchSnow");
    // The same boss gives the plain key once the flag is off, so the flag decides the prefix, not
    // the type she was summoned as.
    w->IsSpookyVersion = false;
    EXPECT_EQ(w->ChatKeyFor(Biomes::Snow), "WitchSnow");
    // 3 and 4 stand on either side of the limit: three wins leave the rotation off, the fourth
    // turns it on. The check is called by hand after each change of the record.
    for (int wins : {0, 3, 4}) {
        SCOPED_TRACE(wins);
        RecordsController::SetRecord(Record::BossWitchWins, static_cast<int32_t>(wins));
        w->CheckForHardDifficulty();
        EXPECT_EQ(w->rotateOverTimeInstance->enabled(), wins > 3);
    }
}

TEST_F(WitchTest, NoBiomeOrScreenChangeReachesHerOnceSheIsGone) {
    Unlock({Biomes::Plain, Biomes::Snow});
    // Other listeners may be there already, so the counts before the summon are the measure, not
    // zero.
    const size_t biomeListeners = BiomeController::BiomeChange.Count();
    UIScreenManager* screens = UIScreenManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    const size_t screenListeners = screens->OnScreenChange.Count();
    WitchBoss* w = SummonWitch();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(BiomeController::BiomeChange.Count(), biomeListeners + 1);
    Object::Destroy(w->gameObject());
    // Lets the destruction finish before the listeners are counted again.
    Frames(2);
    EXPECT_EQ(BiomeController::BiomeChange.Count(), biomeListeners);
    EXPECT_EQ(screens->OnScreenChange.Count(), screenListeners);
    BiomeController::SetBiome(Biomes::Snow, false, false, false);  // reaches nothing that is gone
}

} // namespace
