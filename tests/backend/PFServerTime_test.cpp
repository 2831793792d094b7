// The server's clock: what is known before and after a server time arrives, the estimate of the
// server's time now, the "UnixCheck" answers, and the generator that a server time leaves alone.
#include <gtest/gtest.h>

#include "BackendTest.h"
#include "backend/PFServerTime.h"
#include "core/Common.h"
#include "core/ResourceManager.h"
#include "core/SceneController.h"
#include "engine/Clock.h"

namespace {

using Brelvox::Common;

// At namespace scope because the event is given a plain function, which cannot capture a counter.
// It outlives a single test, so SetUp puts it back to zero.
int updates = 0;
void Updated() { ++updates; }

class PFServerTimeTest : public tw::test::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        updates = 0;
        PFServerTime::OnPFServerTimeUpdated += engine::Action(&Updated);
    }
    static int64_t Unix(engine::DateTime d) { return Common::ToUnixTime(d); }
};

// The estimate is the last server time plus the time passed since it arrived. The device clock is
// used for the delta alone and does not feed the estimate.
TEST_F(PFServerTimeTest, TheEstimateFollowsTheTimeThatPassedNotTheDeviceClock) {
    // Before a server time arrives the number is 0 and the dates are MinValue, so callers can tell
    // "unknown" from a real time.
    EXPECT_EQ(PFServerTime::PFUnixTime(), 0);
    EXPECT_EQ(PFServerTime::LastServerDateTime(), engine::DateTime::MinValue());
    EXPECT_EQ(PFServerTime::CurrentEstimatedServerDateTime(), engine::DateTime::MinValue());

    // The device shows 1600 and the server says 1000, so the delta is device minus server: 600.
    engine::Clock::SetUtcNow(Common::FromUnixTime(1600));
    PFServerTime::SetupServerTime(1000);
    EXPECT_TRUE(PFServerTime::TimeInitalized);
    EXPECT_EQ(PFServerTime::localUnixDelta, 600);
    EXPECT_EQ(PFServerTime::PFUnixTime(), 1000);
    engine::Clock::Advance(30.0);
    EXPECT_EQ(Unix(PFServerTime::CurrentEstimatedServerDateTime()), 1030);
    // The player turns the device clock a day ahead: the server's time does not jump with it.
    engine::Clock::SetUtcNow(Common::FromUnixTime(1630 + 86400));
    // The device now shows 88030. Subtracting the delta of 600 would give 87430, while the 30 s
    // that really passed give 1030.
    EXPECT_EQ(Unix(PFServerTime::CurrentEstimatedServerDateTime()), 1030);
    // 30 + 5.5 = 35.5 s have passed, and the fraction is cut off.
    engine::Clock::Advance(5.5);
    EXPECT_EQ(Unix(PFServerTime::CurrentEstimatedServerDateTime()), 1035) << "whole seconds";
    EXPECT_EQ(Unix(PFServerTime::LastServerDateTime()), 1000);
}

TEST_F(PFServerTimeTest, OutsideTheMainSceneTheNewsIsRaisedAgainWhenItStarts) {
    ASSERT_FALSE(SceneController::IsMainScene());
    PFServerTime::SetupServerTime(1000);
    EXPECT_EQ(updates, 1);
    PFServerTime::SetupServerTime(2000);
    EXPECT_EQ(updates, 2);
    // Both settings were made outside the main scene, yet a single repeat is waiting. One repeat
    // for each would have brought the count to 4.
    SceneController::OnMainSceneStart.Invoke();
    EXPECT_EQ(updates, 3) << "once, however often it was set";
}

TEST_F(PFServerTimeTest, AServerTimeNeverReseedsTheSharedGenerator) {
    auto draws = [] {
        std::vector<int32_t> out;
        for (int i = 0; i < 8; ++i) out.push_back(ResourceManager::rand.Next());
        return out;
    };
    // A separate generator with a known seed gives the sequence the shared one would produce if it
    // had been reseeded with zero.
    ResourceManager::LockedRandom seededWithZero(0);
    std::vector<int32_t> zero;
    for (int i = 0; i < 8; ++i) zero.push_back(seededWithZero.Next());
    PFServerTime::SetupServerTime(1000);
    const auto first = draws();
    PFServerTime::SetupServerTime(1000);
    const auto second = draws();
    // The same server time is set before both runs, so seeding from it would make the two runs of
    // eight draws equal.
    EXPECT_NE(first, second);
    EXPECT_NE(first, zero);
}

TEST_F(PFServerTimeTest, UnixCheckSetsTheTimeOnlyFromAGoodAnswer) {
    LogIn();
    struct Case {
        const char* name;
        Result answer;
        bool sets;
    };
    // The value must be a number above zero. Text is not converted, and an answer with no result
    // is treated like one with no key: the time stays unknown and the callback is not run.
    const Case cases[] = {
        {"a time", {std::nullopt, R"({"unixtime":1234})"}, true},
        {"zero", {std::nullopt, R"({"unixtime":0})"}, false},
        {"below zero", {std::nullopt, R"({"unixtime":-5})"}, false},
        {"a text", {std::nullopt, R"({"unixtime":"1234"})"}, false},
        {"no key", {std::nullopt, R"({})"}, false},
        {"no result", {std::nullopt, std::nullopt}, false},
        {"a script error", {std::string("boom"), std::nullopt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The time and its flag are static, so without this the first row's 1234 would still be
        // there for the rows that must set nothing.
        PFServerTime::ResetForTests();
        analytics->events.clear();
        Answer("UnixCheck", c.answer);
        int calls = 0;
        PFServerTime::CheckPFUnixTime(false, [&calls] { ++calls; });
        Settle();
        EXPECT_EQ(PFServerTime::TimeInitalized, c.sets);
        EXPECT_EQ(calls, c.sets ? 1 : 0);
        EXPECT_EQ(PFServerTime::PFUnixTime(), c.sets ? 1234 : 0);
        // A script error is reported under "PFServerTime", while an unusable value leaves no such
        // report. A call that fails outright, as below, goes out as "PlayFabError".
        EXPECT_EQ(LastErrorType("PFServerTime"), c.answer.error ? "PFUnixCheck" : "");
    }
    backend->functions.clear();  // the call itself fails
    PFServerTime::CheckPFUnixTime(false, nullptr);
    Settle();
    EXPECT_EQ(LastErrorType("PlayFabError"), "CheckPFUnixTime");
}

// The gate turns the first call away, logs in and repeats it. The callback has to be carried along
// to the repeat and run once, not once per attempt.
TEST_F(PFServerTimeTest, AfterTheGatesLoginTheCallbackStillRuns) {
    backend->loginSucceeds = true;
    Answer("UnixCheck", Json{{"unixtime", 777}});
    int calls = 0;
    PFServerTime::CheckPFUnixTime(false, [&calls] { ++calls; });
    Settle();
    EXPECT_EQ(backend->logins.size(), 1u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PFServerTime::PFUnixTime(), 777);
}

} // namespace
