// Finding a component by type on an object with ten components (the one asked for is the last).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {

template <int N>
struct Part : engine::Component {
    int value = N;

protected:
    bool WantsUpdate() const override { return false; }
};

void BM_GetComponentOfTen(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    engine::Engine::ResetForTests();
    engine::GameObject* go = engine::GameObject::Create("Ten");  // its Transform is the first
    go->AddComponent<Part<1>>();
    go->AddComponent<Part<2>>();
    go->AddComponent<Part<3>>();
    go->AddComponent<Part<4>>();
    go->AddComponent<Part<5>>();
    go->AddComponent<Part<6>>();
    go->AddComponent<Part<7>>();
    go->AddComponent<Part<8>>();
    go->AddComponent<Part<9>>();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Part<9>>());
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_GetComponentOfTen)->Unit(benchmark::kNanosecond);

} // namespace
