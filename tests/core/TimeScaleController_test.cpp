/*
 * Checks that a slowdown moves the engine's time scale and the global audio pitch together: down
 * to the target, through a hold and back to 1. RunFor advances time in small steps, and the checks
 * are placed on either side of each phase boundary. Scale and pitch are global, so the fixture
 * sets the pitch before each test and restores the scale after it.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/TimeScaleController.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class TimeScaleTest : public tw::test::EngineTest {
protected:
    TimeScaleController* ctrl = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // The tween system and the pitch are set up before the controller is created.
        Tween::Init();
        AudioManager::set_GlobalPitchSetting(1.0f);
        ctrl = GameObject::Create("TimeScale")->AddComponent<TimeScaleController>();
    }
    void TearDown() override {
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(TimeScaleTest, SlidesDownHoldsAndComesBackWithThePitch) {
    // A boss's slowdown: 1 to 0.1 held 3 s.
    TimeScaleController::SetTimeScale(1.0f, 0.1f, 3.0f, 99.0f);
    EXPECT_TRUE(ctrl->isInProgress);
    RunFor(1.1, 0.05);
    EXPECT_NEAR(Time::timeScale, 0.1f, 1e-4);
    EXPECT_NEAR(AudioManager::GlobalPitchSetting(), 0.1f, 1e-4);
    RunFor(1.8, 0.05);
    EXPECT_NEAR(Time::timeScale, 0.1f, 1e-4) << "held until second 3";
    // The steps add up to 1.1, 2.9 and then 3.5 seconds, so the hold of 3 has just ended. The
    // progress flag is already false while the scale is still climbing back.
    RunFor(0.6, 0.05);
    EXPECT_FALSE(ctrl->isInProgress);
    EXPECT_GT(Time::timeScale, 0.1f);
    RunFor(1.0, 0.05);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::GlobalPitchSetting(), 1.0f);
}

TEST_F(TimeScaleTest, ARequestDuringTheHoldExtendsItOnce) {
    TimeScaleController::SetTimeScale(1.0f, 0.5f, 2.0f, 0);
    RunFor(1.0, 0.05);
    TimeScaleController::SetTimeScale(1.0f, 0.2f, 9.0f, 0);  // values not used, only the hold extended
    TimeScaleController::SetTimeScale(1.0f, 0.2f, 9.0f, 0);
    // Now at second 3.5, past the first hold of 2 but inside the one extension, which ends at 4.
    // The next run reaches 5.5: had both requests counted, the hold would last until 6 and the
    // flag would still be true.
    RunFor(2.5, 0.05);
    EXPECT_NEAR(Time::timeScale, 0.5f, 1e-4) << "one more hold of 2 s after the first";
    RunFor(2.0, 0.05);
    EXPECT_FALSE(ctrl->isInProgress);
}

TEST_F(TimeScaleTest, ResetIsTheWayOut) {
    TimeScaleController::ResetTimeScale();  // before any change: only scale and pitch
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    TimeScaleController::SetTimeScale(1.0f, 0.1f, 3.0f, 0);
    RunFor(0.5, 0.05);
    TimeScaleController::ResetTimeScale();
    EXPECT_FALSE(ctrl->isInProgress);
    // Runs well past the cancelled hold of 3 seconds, to show that no leftover step changes the
    // scale after the reset.
    RunFor(5, 0.05);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::GlobalPitchSetting(), 1.0f);
    TimeScaleController::StopTime();
    EXPECT_EQ(Time::timeScale, 0.0f);
}
