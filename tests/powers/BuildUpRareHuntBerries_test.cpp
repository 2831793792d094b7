// The burst breakers: the Runic build-up and its explosion, the Radioactive hunt for ten rare
// blocks, and the WinterBerry's berries that break five blocks each.
#include <gtest/gtest.h>

#include <numeric>

#include "items/RunicDust.h"
#include "powers/PowersTest.h"
#include "powers/RadioactivePickaxeScript.h"
#include "powers/RunicPickaxeScript.h"
#include "powers/WinterBerryPickaxeScript.h"
#include "ui/OnMouseDownHelper.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Adds a reader of the kill feed to the shared fixture. The tests count breaks through the
// fixture's breakTimes, so they clear it before any phase that is to be counted by itself.
class BuildUpRareHuntBerriesTest : public tw::test::PowersTest {
protected:
    // Adds up the feed's counts, so the result is the same whether a burst sits in one row or
    // several, and an empty feed gives 0.
    int FeedTotal() const {
        const std::vector<int> counts = FeedCounts();
        return std::accumulate(counts.begin(), counts.end(), 0);
    }
};

// The floor of fifty is a minimum and not a cap: a build-up of 12 is raised to 50 blocks, while
// 180 is used as it stands.
TEST_F(BuildUpRareHuntBerriesTest, TheRunicExplosionBreaksItsBuildUpAtLeastFiftyAndLeavesFifty) {
    engine::GameObject* model = Model(Pickaxe::Runic);
    auto* runic = model->GetComponent<RunicPickaxeScript>();
    ASSERT_NE(runic, nullptr);
    const struct {
        int32_t buildUp, blocks;
    } cases[] = {{12, 50}, {180, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buildUp);
        breakTimes.clear();
        RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = c.buildUp;
        runic->BlockExplosionEvent();
        // Checked before any time passes: the call itself puts the build-up back to 50, so the
        // breaks that follow must run on an amount taken earlier.
        EXPECT_EQ(RunicPickaxeScript::RunicBuildUpForPickaxeExplosion, 50);
        // At 60 frames a second, 180 blocks need 3 s and get 4; 50 need 0.83 s and get 1.83.
        RunFor(c.blocks / 60.0 + 1.0);
        EXPECT_EQ(static_cast<int32_t>(breakTimes.size()), c.blocks) << "one a frame";
        EXPECT_EQ(FeedTotal(), c.blocks) << "tallied as one burst in the kill feed";
        // Without this wait the first case's 50 would still be in the feed and be added to the
        // second case's 180.
        RunFor(6.0);  // the feed clears
    }
    // The award only provides the balance to spend. Spending is what adds to the build-up: 50 + 30
    // = 80.
    RunicDust::Award(30, RunicDust::RunicRewardOrigins::DailyReward);
    ASSERT_TRUE(RunicDust::Spend(30, "test"));
    EXPECT_EQ(RunicPickaxeScript::RunicBuildUpForPickaxeExplosion, 80);

    // The power's intro sets the explosion off itself.
    breakTimes.clear();
    PPC::SetState(PS::Active);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    // Three seconds are 180 frames, room for the intro and then 80 breaks at one a frame.
    RunFor(3.0);
    EXPECT_EQ(breakTimes.size(), 80u);
    PPC::SetState(PS::End);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    EXPECT_FALSE(runic->RunicParticleSystemGlow->activeSelf());
}

TEST_F(BuildUpRareHuntBerriesTest, TheRadioactiveHuntStopsAtTheTenthRareBlockAndEndsThePower) {
    SetTable(Biomes::Plain, {{BlockIndex::Pumpkin, 100}});
    PPC::Init();  // the meter's one-second tick
    Model(Pickaxe::Radioactive);
    PPC::SetState(PS::Active);
    RunFor(1.5);
    EXPECT_EQ(breakTimes.size(), 10u) << "every block is rare";
    // The hunt ends the power by zeroing its duration, so the state changes only when the meter
    // next ticks; the 1.1 s below cover one tick.
    EXPECT_FLOAT_EQ(PPC::CurrentDuration, 0.0f);
    RunFor(1.1);
    EXPECT_NE(PPC::CurrentPowerState(), PS::Active) << "ended at the meter's next tick";
    const size_t found = breakTimes.size();
    RunFor(1.0);
    EXPECT_EQ(breakTimes.size(), found);
}

TEST_F(BuildUpRareHuntBerriesTest, WithoutRareBlocksTheHuntCountsEveryChangePastThreeHundred) {
    Model(Pickaxe::Radioactive);
    PPC::SetState(PS::Active);
    // Set far beyond the 34 s run, so the hunt's own count stops it and not the time. At about ten
    // breaks a second, 311 take some 31 s.
    PPC::CurrentDuration = 100.0f;
    RunFor(34.0);
    EXPECT_EQ(breakTimes.size(), 311u);

    // A power that runs out first ends the hunt.
    breakTimes.clear();
    PPC::SetState(PS::Active);
    RunFor(1.0);
    PPC::SetState(PS::End);
    RunFor(1.0);
    // Taken a second after the end, so a break already under way is included; hence an upper bound
    // for one second of hunting and not an exact count.
    const size_t ended = breakTimes.size();
    EXPECT_LE(ended, 11u);
    RunFor(1.0);
    EXPECT_EQ(breakTimes.size(), ended);
}

TEST_F(BuildUpRareHuntBerriesTest, BerriesFallWhileThePowerRunsAndEachTappedOneBreaksFive) {
    Model(Pickaxe::WinterBerry);
    PPC::SetState(PS::Active);
    RunFor(2.2);
    std::vector<OnMouseDownHelper*> berries = engine::Object::FindObjectsOfType<OnMouseDownHelper>();
    // Berries at 0, 0.5, 1, 1.5 and 2 s make five by 2.2 s; the sixth would be due at 2.5 s.
    EXPECT_EQ(berries.size(), 5u) << "one at once, then one every half second";
    ASSERT_GE(berries.size(), 3u);
    // Three taps at five blocks each give the 15 breaks below. The assertion above keeps the
    // indexing within the list.
    for (int i = 0; i < 3; ++i) berries[static_cast<size_t>(i)]->OnMouseDown();
    RunFor(1.0);
    EXPECT_EQ(breakTimes.size(), 15u);
    PPC::SetState(PS::End);
    RunFor(6.0);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<OnMouseDownHelper>().empty()) << "no more after the power; the rest melt";
}

} // namespace
