/*
 * Checks when coroutines run and when they are dropped. The small routines above the tests write
 * to a vector or flag owned by the test, a Host component starts them, and Frames or RunFor then
 * moves the engine on so that the recorded values show which wait has ended. A start returns an
 * id, with 0 meaning that nothing was started.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public tw::test::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
};

// The vector is held by reference across the suspensions, so it must outlive the routine.
Routine Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame{};
    out.push_back(2);
    co_await WaitForEndOfFrame{};
    out.push_back(3);
}

Routine Scaled(float s, bool& done) {
    co_await WaitForSeconds{s};
    done = true;
}

Routine Real(float s, bool& done) {
    co_await WaitForSecondsRealtime{s};
    done = true;
}

Routine Child(std::vector<int>& out) {
    out.push_back(10);
    co_await NextFrame{};
    out.push_back(11);
}

Routine Parent(std::vector<int>& out) {
    // Awaiting starts the child at once: 10 is recorded inside StartCoroutine, then one frame
    // records both 11 and 12, with no extra frame before the parent goes on.
    co_await Child(out);
    out.push_back(12);
}

} // namespace

TEST_F(RoutineTest, FirstStepRunsAtStartLaterStepsInTheFrameLoop) {
    std::vector<int> out;
    host->StartCoroutine(Steps(out));
    EXPECT_EQ(out, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3})) << "next frame, then the end of that frame";
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroRealWaitDoesNot) {
    bool scaled = false, real = false;
    host->StartCoroutine(Scaled(3, scaled));
    host->StartCoroutine(Real(3, real));
    Time::timeScale = 0;
    RunFor(3.1, 0.1);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::timeScale = 0.5f;
    // At half speed 5.9 s adds 2.95 scaled seconds, just short of 3; the next 0.2 s brings it to
    // 3.05.
    RunFor(5.9, 0.1);
    EXPECT_FALSE(scaled);
    RunFor(0.2, 0.1);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, AwaitedRoutineRunsOnTheSameHostAndResumesItsParent) {
    std::vector<int> out;
    host->StartCoroutine(Parent(out));
    EXPECT_EQ(out, (std::vector<int>{10}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{10, 11, 12}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirHost) {
    bool a = false, b = false;
    host->StartCoroutine(Scaled(1, a));
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    other->StartCoroutine(Scaled(1, b));
    host->gameObject()->SetActive(false);
    Object::Destroy(other->gameObject());
    // Two seconds would be ample for both one-second waits, so flags still false mean the routines
    // were dropped, not merely late.
    RunFor(2, 0.1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    host->gameObject()->SetActive(true);
    EXPECT_NE(host->StartCoroutine(Scaled(1, a)), 0u);
    host->StopAllCoroutines();
    RunFor(2, 0.1);
    EXPECT_FALSE(a);
}

TEST_F(RoutineTest, InactiveHostStartsNothing) {
    bool done = false;
    host->gameObject()->SetActive(false);
    EXPECT_EQ(host->StartCoroutine(Scaled(0, done)), 0u);
}

TEST_F(RoutineTest, AHostBeingDestroyedStartsNothing) {
    struct Restarter : Component {
        // Starts at 99 so that a later 0 proves OnDestroy ran and was refused.
        uint64_t started = 99;
        bool* done = nullptr;
        void OnDestroy() override { started = StartCoroutine(Scaled(0, *done)); }
    };
    bool done = false;
    auto* r = GameObject::Create("R")->AddComponent<Restarter>();
    r->done = &done;
    uint64_t* seen = &r->started;
    Object::DestroyImmediate(r->gameObject());
    EXPECT_EQ(*seen, 0u);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}
