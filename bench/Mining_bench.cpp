// The weighted draw of Plain's next block, and one hit that breaks the block in front: yield,
// inventory, the next block in place and the four break events with a subscriber each; then the
// same with chest discovery counting the break (its goal, a chest into a slot every thousand
// breaks until the slots are full).
#include <benchmark/benchmark.h>

#include "GameStateReset.h"

#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/StatController.h"

namespace {

int32_t g_events = 0;
void CountEvent() { ++g_events; }
void CountBreak(BlockIndex) { ++g_events; }
void CountTagged(BlockIndex, const std::string&) { ++g_events; }

void BM_WeightedDraw(benchmark::State& state) {
    bench::ResetGameState();
    Biome& plain = BiomeController::CurrentBiome();
    for (auto _ : state) benchmark::DoNotOptimize(plain.getNextLevel().get());
    bench::ResetGameState();
}
BENCHMARK(BM_WeightedDraw)->Unit(benchmark::kNanosecond);

void HitAndBreak(benchmark::State& state, bool discovery) {
    bench::ResetGameState();
    engine::GameObject* go = engine::GameObject::Create("BlockLevelManager");
    BlockLevelManager* field = go->AddComponent<BlockLevelManager>();
    engine::Engine::StepFrame(1.0 / 60.0);
    if (discovery) {
        PrestigeController::Level = 1;  // discovery open, Plain the top biome
        ChestController::instance();
        ChestDiscoverController* discover = ChestDiscoverController::instance();
        discover->UpdateWallGoal();
        field->OnBlockBreak.Add(engine::Delegate<void(BlockIndex)>(discover, &ChestDiscoverController::BlockLevelManager_instance_OnBlockBreak));
    }
    field->BlockInteractiveChange += &CountEvent;
    field->BlockChange += &CountEvent;
    field->OnBlockBreak += &CountBreak;
    field->OnBlockBreakWithTag += &CountTagged;
    g_events = 0;
    int64_t n = 0;
    for (auto _ : state) {
        field->BlockLevelHit(-1.0, false, "");
        // The stand-in journal of the wall and break effects would otherwise grow without end.
        if (++n % 4096 == 0) {
            state.PauseTiming();
            StandInCalls::Clear();
            state.ResumeTiming();
        }
    }
    if (g_events != 4 * static_cast<int32_t>(state.iterations())) state.SkipWithError("a break raised the wrong events");
    engine::Object::DestroyImmediate(go);
    bench::ResetGameState();
}

void BM_HitAndBreak(benchmark::State& state) { HitAndBreak(state, false); }
BENCHMARK(BM_HitAndBreak)->Unit(benchmark::kNanosecond);

void BM_HitAndBreakWithChestDiscovery(benchmark::State& state) { HitAndBreak(state, true); }
BENCHMARK(BM_HitAndBreakWithChestDiscovery)->Unit(benchmark::kNanosecond);

} // namespace
