/*
 * Checks work that is put off: actions queued in DeferredDispatcher and the coroutine helpers that
 * call back after frames or seconds. The dispatcher holds its list until SetActive, then passes
 * actions to the main-thread queue from a timer, one per interval. Simulated frames move time on,
 * so long waits run quickly, and the time scale is varied to tell game time from real time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreTest.h"
#include "core/CoroutineUtility.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"

using namespace engine;

namespace {
// An empty component, needed because coroutines are started on one.
struct Host : Component {};
class DeferredTest : public tw::test::CoreTest {};
} // namespace

TEST_F(DeferredTest, ActionsWaitForSetActiveAndLeave500SecondsApart) {
    MakeRunner();
    std::vector<std::pair<int, float>> ran;
    DeferredDispatcher::Schedule([&] { ran.push_back({1, Time::realtimeSinceStartup()}); });
    DeferredDispatcher::Schedule([&] { ran.push_back({2, Time::realtimeSinceStartup()}); });
    RunFor(600, 0.5);
    EXPECT_TRUE(ran.empty());
    DeferredDispatcher::SetActive();
    // Long enough for two intervals of 500 s but not a third.
    RunFor(1100, 0.5);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].first, 1);
    EXPECT_EQ(ran[1].first, 2);
    EXPECT_NEAR(ran[1].second - ran[0].second, 500.0f, 1.0f);
    // One more interval finds the list empty, which is when the timer stops.
    RunFor(600, 0.5);
    EXPECT_FALSE(TimerController::IsRunning(DeferredDispatcher::timerName)) << "an empty list stops the timer";
}

TEST_F(DeferredTest, RefusedHandOverKeepsTheAction) {
    MakeRunner();
    int ran = 0;
    DeferredDispatcher::SetActive();
    DeferredDispatcher::Schedule([&] { ++ran; });
    MainThreadQueue::SetAccepting(false);
    // One interval passes while the queue refuses work, so the action must stay in the list for
    // the next attempt.
    RunFor(510, 0.5);
    EXPECT_EQ(DeferredDispatcher::actionsToProcess.size(), 1u);
    MainThreadQueue::SetAccepting(true);
    RunFor(510, 0.5);
    // Exactly 1 shows that the action was neither lost nor run twice.
    EXPECT_EQ(ran, 1);
}

TEST_F(DeferredTest, CoroutineHelpersCallBackLater) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    int triple = 0, frame = 0, timer = 0;
    host->StartCoroutine(CoroutineUtility::SimpleWaitTripleFrame([&] { triple = Time::frameCount; }));
    host->StartCoroutine(CoroutineUtility::SimpleWaitFrame([&] { frame = Time::frameCount; }));
    host->StartCoroutine(CoroutineUtility::SimpleTimer(1, [&] { ++timer; }));
    // No frame passes between the starts and this read, so it is the frame in which all three were
    // started.
    int start = Time::frameCount;
    EXPECT_EQ(triple + frame + timer, 0) << "nothing runs inside the starting call";
    Frames(3);
    EXPECT_EQ(frame, start + 1);
    EXPECT_EQ(triple, start + 3);
    Time::timeScale = 0;
    // Two seconds would be enough for the one-second timer if it counted real time; at scale 0 it
    // must stand still.
    RunFor(2, 0.1);
    EXPECT_EQ(timer, 0);
    Time::timeScale = 1;
    RunFor(1.1, 0.1);
    EXPECT_EQ(timer, 1);
}

namespace {
// The coroutine keeps a reference to done, so the caller's variable must live until the wait has
// ended.
Routine WaitReal(float s, bool& done) {
    co_await CoroutineUtil::WaitForRealSeconds(s);
    done = true;
}
} // namespace

TEST_F(DeferredTest, WaitForRealSecondsIgnoresTheTimeScale) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    // A wait on game time would not end at scale 0 and would end after 0.75 s at scale 4. Checking
    // at 2.9 s and 3.1 s catches both.
    for (float scale : {0.0f, 0.1f, 1.0f, 4.0f}) {
        Time::timeScale = scale;
        bool done = false;
        host->StartCoroutine(WaitReal(3, done));
        RunFor(2.9, 0.1);
        EXPECT_FALSE(done) << scale;
        RunFor(0.2, 0.1);
        EXPECT_TRUE(done) << scale;
    }
}
