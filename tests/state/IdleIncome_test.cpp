// Income for the time away: which seconds count, the countdowns they move, and the payment at once
// or through the return reward.
#include <gtest/gtest.h>

#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"
#include "state/GameDataSession.h"
#include "support/Tutorials.h"
#include "tutorials/TutorialController.h"
#include "backend/PFServerTime.h"
#include "core/StandInCalls.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/SnomonDropData.h"
#include "progression/UIReturnRewardScreen.h"
#include "state/EconomyTest.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The fixture turns a time away into a start time measured back from the engine's clock. The tests
// write the inputs straight into static state, so a loop over cases has to set again whatever the
// case before it may have changed.
class IdleIncomeTest : public tw::test::EconomyTest {
protected:
    static DateTime Now() { return engine::Clock::UtcNow(); }
    // A negative number of seconds gives a moment after now, which is how the case of a save from
    // the future is made.
    static DateTime Ago(double seconds) { return Now() - TimeSpan::FromSeconds(seconds); }
    // The first two tutorials still to do, or done.
    static void FirstTutorialsDone(bool done) {
        // Everything is marked done first, then the two are reopened, so they are the only ones
        // pending whatever the previous case left behind.
        tw::test::TutorialsDone();
        if (done) return;
        tw::test::TutorialPending(TutorialType::FTE1_swing);
        tw::test::TutorialPending(TutorialType::FTE2_buy);
    }
};

constexpr int64_t kDay = 86'400;

TEST_F(IdleIncomeTest, TheSecondsPaidAreWholeAndBounded) {
    struct Case {
        const char* what;
        double away;
        bool serverTime;
        int32_t cap, expected;
    };
    // The limit of 259'200 is 3 * 86'400, and it wins over the larger cap of 604'800 (seven days)
    // only while the server's time is missing. The last two rows differ by one second: exactly 360
    // days are cut to the cap, one more gives -1. That value is distinct from 0, which stands for
    // a valid absence without payable seconds.
    const Case cases[] = {
        {"whole seconds, truncated", 299.9, false, 604'800, 299},
        {"a save from the future counts as no time", -50.0, false, 604'800, 0},
        {"the device's own clock pays three days at most", 10.0 * kDay, false, 604'800, 259'200},
        {"with the server's time the balance's cap", 10.0 * kDay, true, 604'800, 604'800},
        {"a negative cap counts as 0", 3600.0, true, -5, 0},
        {"360 days still count (capped)", 360.0 * kDay, true, 604'800, 604'800},
        {"more than 360 days pay nothing at all", 360.0 * kDay + 1.0, true, 604'800, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PFServerTime::TimeInitalized = c.serverTime;
        GameBalance::gameBalance->MaxBackgroundProductionSeconds = c.cap;
        EXPECT_EQ(GameData::SecondsAwayToPay(Ago(c.away), Now()), c.expected);
    }
}

TEST_F(IdleIncomeTest, TheTimeAwayPaysPicksAndMovesTheCountdowns) {
    struct Case {
        const char* what;
        double away;
        bool serverTime;
        double pps, picks;
        int32_t snowmon, snowmonAfter;
        bool snowAd;
    };
    // Picks are the paid seconds times the rate: 259'200 * 10 = 2'592'000 on the device's clock,
    // 604'800 * 10 = 6'048'000 with the server's time. Countdowns lose the same seconds and stop
    // at 0: 5 becomes 0 after days away, 102 becomes 2 after 100 s. The rate of 0.09 stops the
    // payment but not the countdown, whereas 400 days stop both.
    const Case cases[] = {
        {"ten days at 10 pps on the device's clock", 10.0 * kDay, false, 10.0, 2'592'000.0, 5, 0, true},
        {"ten days at 10 pps with the server's time", 10.0 * kDay, true, 10.0, 6'048'000.0, 5, 0, true},
        {"the snow monster's countdown of 100 reaches 0 in 100 s", 100.0, false, 10.0, 1000.0, 100, 0, true},
        {"a countdown left over keeps the ad closed", 100.0, false, 10.0, 1000.0, 102, 2, false},
        {"below 0.1 pps the countdowns move but nothing is paid", 100.0, false, 0.09, 0.0, 150, 50, false},
        {"400 days pay nothing and move nothing", 400.0 * kDay, true, 10.0, 0.0, 150, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PFServerTime::TimeInitalized = c.serverTime;
        GameData::currentPicks = 0.0;
        GameData::rawPPS = c.pps;
        GameData::snowmonVisitTimer = c.snowmon;
        // Both countdowns start equal, so one expected column serves for the two of them.
        GameData::bossRushTimer = c.snowmon;
        // Closed before the call, so an open ad can only come from a countdown that ran out in it.
        SnomonDropData::canWatchSnowAd = false;
        GameData::HandleIdleTime(Ago(c.away), Biomes::Plain);
        EXPECT_DOUBLE_EQ(GameData::currentPicks, c.picks);
        EXPECT_EQ(GameData::snowmonVisitTimer, c.snowmonAfter);
        EXPECT_EQ(GameData::bossRushTimer, c.snowmonAfter);
        EXPECT_EQ(SnomonDropData::canWatchSnowAd, c.snowAd);
    }
}

TEST_F(IdleIncomeTest, BlocksComeFromFiveMinutesAwayAndTheRewardScreenFromAQuarterHour) {
    // Full-strength gear and the hopper at 100 %: the time away collects blocks from 300 s.
    std::fill(GameData::ppsEquipmentLevels.begin(), GameData::ppsEquipmentLevels.end(), 100);
    SetStat(Stat::HopperEfficiency, 100.0f);
    GameData::rawPPS = 10.0;
    // The sum is 64-bit because several 32-bit counts together could exceed the range of one.
    auto collected = [] {
        int64_t n = 0;
        for (int32_t c : GameData::totalBlockInventory) n += c;
        return n;
    };
    struct Case {
        double away;
        bool tutorialsDone, blocks, reward;
    };
    // Each limit is tried one second below and exactly on it. At 900 s the pair of cases differs
    // only in the tutorials: blocks come either way, the return reward only once the tutorials are
    // done.
    for (const Case& c : {Case{299, false, false, false}, Case{300, false, true, false}, Case{899, true, true, false},
                          Case{900, false, true, false}, Case{900, true, true, true}}) {
        SCOPED_TRACE(c.away);
        // Blanking comes before the gear is filled in again and the tutorials are set. The rate of
        // 10 and the hopper's stat are set once above the loop, and the picks expected below rely
        // on that rate still holding.
        GameData::SetGameDataToBlank();
        std::fill(GameData::ppsEquipmentLevels.begin(), GameData::ppsEquipmentLevels.end(), 100);
        FirstTutorialsDone(c.tutorialsDone);
        GameData::currentPicks = 0.0;
        // The log is emptied for each case, otherwise an offer from an earlier one would be
        // counted again.
        engine::Debug::ClearCaptured();
        GameData::HandleIdleTime(Ago(c.away), Biomes::Plain);
        Frames(3);  // the blocks are counted on a worker
        EXPECT_DOUBLE_EQ(GameData::currentPicks, 10.0 * c.away) << "paid at once (without a screen the reward is paid as it is)";
        EXPECT_EQ(collected() > 0, c.blocks);
        int offered = 0;
        // Matching messages are counted rather than just looked for, so a reward offered twice
        // fails as well.
        for (const auto& e : engine::Debug::Captured()) offered += e.message.find("for the return reward") != std::string::npos;
        EXPECT_EQ(offered, c.reward ? 1 : 0);
    }
}

} // namespace
