// One frame step of the engine with 1,000 live components and 35 named timers.
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameStateReset.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {

struct Ticker : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

struct TimerSink {
    int ticks = 0;
    void Tick() { ++ticks; }
};

void BM_FrameStep(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    ResetAllGameState();
    engine::GameObject::Create("Timers")->AddComponent<TimerController>();
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Obj" + std::to_string(i))->AddComponent<Ticker>();
    // The timers' actions hold this local's address, so it has to outlive every frame stepped
    // below.
    TimerSink sink;
    // The names are distinct, the float argument climbs from 0.25 to 3.65 so that no two timers
    // share a value, and the flag is true for the even ones, 18 of the 35.
    for (int i = 0; i < 35; ++i)
        TimerController::AddStartTimer("Timer" + std::to_string(i), 1, 0.25f + 0.1f * i, i % 2 == 0,
                                       engine::Action(&sink, &TimerSink::Tick));
    // One frame outside the timed loop, so that the first step after set-up is not measured.
    engine::Engine::StepFrame(1.0 / 60.0);
    for (auto _ : state) engine::Engine::StepFrame(1.0 / 60.0);
    benchmark::DoNotOptimize(sink.ticks);
    ResetAllGameState();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

} // namespace
