// What ending things costs: destroying a root whose subtree holds N components (children with a
// transform and one behaviour each), and starting a tween when the pool is nearly full.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace {

struct LifetimesTicker : engine::Component {
    void Update() override {}
};

engine::GameObject* BuildRoot(int components) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    for (int i = 0; i < components / 2; ++i)
        engine::GameObject::Create("Child", root->transform())->AddComponent<LifetimesTicker>();
    return root;
}

void BM_DestroyRoot(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    engine::Engine::ResetForTests();
    const int components = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* root = BuildRoot(components);
        state.ResumeTiming();
        engine::Object::DestroyImmediate(root);
        engine::World::ProcessDestroyQueue();  // the end of the frame frees the memory
    }
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_DestroyRoot)->Arg(4096)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_TweenStartInANearlyFullPool(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    engine::Engine::ResetForTests();
    engine::Tween::Init(3000);
    for (int i = 0; i < 2999; ++i) engine::Tween::Value(nullptr, 0, 1, 100);
    for (auto _ : state) {
        const int id = engine::Tween::Value(nullptr, 0, 1, 1).id();
        engine::Tween::Cancel(id);
    }
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_TweenStartInANearlyFullPool)->Unit(benchmark::kNanosecond);

} // namespace
