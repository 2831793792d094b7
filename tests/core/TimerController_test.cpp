/*
 * Tests named timers kept in static state and ticked by a runner component. Recorders subscribe a
 * callback and note the order and real time of each call, while RunFor advances the clock in fixed
 * steps. Subscribing and starting work without a runner, but callbacks arrive only when one
 * exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTest.h"
#include "engine/Clock.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Notes each tick's real time and, when log is set, its name in a list shared with other
// recorders. A null log is allowed for tests that look only at times.
struct Recorder {
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    std::vector<std::string>* log;
    std::string name;
    std::vector<float> at;
    void Tick() {
        if (log) log->push_back(name);
        at.push_back(Time::realtimeSinceStartup());
    }
    // The action is bound to this object's address, so two calls on one recorder give equal
    // actions, and the recorder must stay alive while its timer can still fire.
    Action A() { return Action(this, &Recorder::Tick); }
};

class TimerTest : public tw::test::CoreTest {};

} // namespace

TEST_F(TimerTest, FirstRegistrationWinsAndCallbacksRunInSubscriptionOrder) {
    std::vector<std::string> log;
    Recorder f{&log, "F"}, g{&log, "G"};
    MakeRunner();
    TimerController::SubscribeToTimer("T", f.A());
    TimerController::SubscribeToTimer("T", f.A());  // no callback twice
    // T already exists from the first subscription with an interval of 1 on scaled time. This call
    // adds G and leaves the timer running, but its interval of 5 and its real-time flag are
    // dropped, as the next checks show.
    TimerController::AddStartTimer("T", 0, 5, true, g.A());
    auto& t = TimerController::timers["T"];
    EXPECT_FLOAT_EQ(t.interval, 1.0f);
    EXPECT_FALSE(t.shouldUseRealSeconds);
    EXPECT_TRUE(TimerController::IsRunning("T"));
    RunFor(1.05, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"F", "G"}));
    // The action belongs to a different, temporary recorder, so it equals none of the stored ones
    // and both stay in the list.
    TimerController::UnsubscribeToTimer("T", Recorder{nullptr, "X"}.A());  // absent: nothing
    EXPECT_EQ(t.ListOfActions.size(), 2u);
    EXPECT_FALSE(TimerController::IsRunning("unknown"));
    TimerController::Stop("unknown");
}

TEST_F(TimerTest, StartDelayLimitsHowOftenARealTimerIsLookedAt) {
    MakeRunner();
    // A game-wide timer registered at start-up (a frame after program start) first runs at about
    // twice its interval.
    RunFor(0.1, 0.1);
    Recorder save{nullptr, "SaveRoutine"};
    TimerController::AddStartTimer("SaveRoutine", 31, 31, true, save.A());
    RunFor(39.9, 0.1);
    // Registered at second 40 with start delay 15 and interval 60: first run between 100 and 115.
    Recorder late{nullptr, "Late"};
    TimerController::AddStartTimer("Late", 15, 60, true, late.A());
    RunFor(160, 0.1);
    ASSERT_GE(save.at.size(), 2u);
    // Registered at about second 0.1 with delay and interval both 31, it first runs near 62, and
    // then again 31 seconds later.
    EXPECT_NEAR(save.at[0], 62.0f, 0.2f);
    EXPECT_NEAR(save.at[1] - save.at[0], 31.0f, 0.2f);
    ASSERT_FALSE(late.at.empty());
    // Second 40 plus the interval of 60 gives the lower bound of 100; the delay of 15 between
    // looks can add up to that much, giving 115.
    EXPECT_GE(late.at[0], 100.0f);
    EXPECT_LE(late.at[0], 115.0f);
}

TEST_F(TimerTest, ScaledTimersStretchWithTheTimeScaleAndStopAtZero) {
    MakeRunner();
    Recorder r{nullptr, "S"};
    TimerController::AddStartTimer("S", 0, 1, false, r.A());
    Time::timeScale = 0.5f;
    // At half scale, 6.01 real seconds are 3.005 scaled ones, so an interval of 1 runs three
    // times. The extra hundredth keeps the third run clear of rounding.
    RunFor(6.01, 0.01);
    EXPECT_EQ(r.at.size(), 3u);
    Time::timeScale = 0;
    RunFor(10, 0.1);
    EXPECT_EQ(r.at.size(), 3u);
}

TEST_F(TimerTest, CallbacksChangingTheListDuringARun) {
    std::vector<std::string> log;
    MakeRunner();
    Recorder b{&log, "B"}, c{&log, "C"}, d{&log, "D"};
    struct Self {
        std::vector<std::string>* log;
        Recorder* add;
        void Remove() {
            log->push_back("A");
            // The list starts as A, B, Stop, C. Removing A at index 0 and adding D makes it B,
            // Stop, C, D, and the run goes on at index 1, which is now Stop, so B is passed over.
            TimerController::UnsubscribeToTimer("T", Action(this, &Self::Remove));
            TimerController::SubscribeToTimer("T", add->A());
        }
        void StopIt() {
            log->push_back("Stop");
            TimerController::Stop("T");
        }
    } self{&log, &d};
    TimerController::AddStartTimer("T", 0, 1, true, Action(&self, &Self::Remove));
    TimerController::SubscribeToTimer("T", b.A());
    TimerController::SubscribeToTimer("T", Action(&self, &Self::StopIt));
    TimerController::SubscribeToTimer("T", c.A());
    RunFor(1.05, 0.05);
    // A removed itself, so B moved onto its index and waits for the next run; D, added during the
    // run, runs in it; stopping the timer lets the rest of the run go on.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "Stop", "C", "D"}));
    RunFor(3, 0.05);
    // The timer was stopped during its first run, so three more seconds add nothing, and B does
    // not get its turn.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TimerTest, NoRunnerNoTicks) {
    Recorder r{nullptr, "R"};
    TimerController::SubscribeToTimer("R", r.A());
    // The timer is registered and started, yet nothing advances it until a runner component
    // exists.
    TimerController::StartTimer("R");
    RunFor(3, 0.1);
    EXPECT_TRUE(r.at.empty());
    auto* second = MakeRunner();
    // A handle is used because this runner is expected to be destroyed, and it then tests false.
    Handle<TimerController> third = MakeRunner();
    Frames(1);
    EXPECT_EQ(TimerController::Instance, second);
    EXPECT_FALSE(third) << "a second runner destroys its own object";
}
