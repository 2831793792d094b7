// Paying a long absence: the main thread's part (the seconds, the countdowns, the picks and the
// snapshot for the hopper's blocks) and the whole payment until the blocks reach the inventory,
// for thirty days away (capped by the balance) with the strongest passive hit of the default
// balance.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "GameStateReset.h"

#include "backend/PFServerTime.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "mining/BiomeController.h"
#include "mining/IdleDamageController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/StatController.h"

namespace {

// Gear past every biome's reference, the hopper at full efficiency, a server time (no device-clock
// cap) and an income to pay.
void StrongestHopper() {
    bench::ResetGameState();
    std::fill(GameData::ppsEquipmentLevels.begin(), GameData::ppsEquipmentLevels.end(), 100);
    std::fill(GameData::biomeItems.begin(), GameData::biomeItems.end(), 100);
    GameData::hopperUnlocked = true;
    StatController::CalculatedStats[Stat::HopperEfficiency] = 100.0f;
    IdleDamageController::RecalcIdleDamage();
    PFServerTime::TimeInitalized = true;
    GameData::rawPPS = 1000.0;
}

int64_t Collected() {
    int64_t n = 0;
    for (int32_t c : GameData::totalBlockInventory) n += c;
    return n;
}

engine::DateTime ThirtyDaysAgo() { return engine::Clock::UtcNow() - engine::TimeSpan::FromDays(30); }

// Runs the worker and the main thread's queue until the blocks are in (a few frames at most).
bool DeliverBlocks(int64_t before) {
    for (int i = 0; i < 5; ++i) {
        engine::WorkerThreads::JoinAll();
        engine::Engine::StepFrame(1.0 / 60.0);
        if (Collected() != before) return true;
    }
    return false;
}

void BM_TimeAwayMainThreadPart(benchmark::State& state) {
    StrongestHopper();
    for (auto _ : state) {
        const engine::DateTime away = ThirtyDaysAgo();
        GameData::HandleIdleTime(away, Biomes::Plain);
        state.PauseTiming();
        if (!DeliverBlocks(Collected())) state.SkipWithError("no blocks came back");
        StrongestHopper();
        state.ResumeTiming();
    }
    bench::ResetGameState();
}
BENCHMARK(BM_TimeAwayMainThreadPart)->Unit(benchmark::kMillisecond);

void BM_TimeAwayToTheBlocks(benchmark::State& state) {
    StrongestHopper();
    for (auto _ : state) {
        const int64_t before = Collected();
        GameData::HandleIdleTime(ThirtyDaysAgo(), Biomes::Plain);
        if (!DeliverBlocks(before)) state.SkipWithError("no blocks came back");
        state.PauseTiming();
        StrongestHopper();
        state.ResumeTiming();
    }
    bench::ResetGameState();
}
BENCHMARK(BM_TimeAwayToTheBlocks)->Unit(benchmark::kMillisecond);

} // namespace
