#pragma once
#include "core/DeferredDispatcher.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "support/EngineTest.h"

namespace tw::test {

// The engine fixture plus the class-level state of the start-up services.
class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimerController::ResetForTests();
        DeferredDispatcher::ResetForTests();
        SceneController::ResetForTests();
    }
    void TearDown() override {
        EngineTest::TearDown();
        TimerController::ResetForTests();
        DeferredDispatcher::ResetForTests();
        SceneController::ResetForTests();
    }
    // A runner object, as every scene has one.
    TimerController* MakeRunner() {
        return engine::GameObject::Create("Timers")->AddComponent<TimerController>();
    }
};

} // namespace tw::test
