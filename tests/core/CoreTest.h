#pragma once
#include "core/DeferredDispatcher.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "support/EngineTest.h"

namespace tw::test {

// The fixture of the start-up services' tests.
class CoreTest : public EngineTest {
protected:
    // A runner object, as every scene has one.
    TimerController* MakeRunner() {
        return engine::GameObject::Create("Timers")->AddComponent<TimerController>();
    }
};

} // namespace tw::test
