// One accepted tap from GameData::touchPick to the hit on the block, and one full recalculation of
// picks per second with every kind of income source owned.
#include <benchmark/benchmark.h>

#include "GameStateReset.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeController.h"
#include "progression/RecordsController.h"
#include "state/Damage.h"
#include "state/GameBalance.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"

namespace {

void OwnEverySource() {
    for (auto& level : GameData::ppsEquipmentLevels) level = 40;
    for (auto& level : GameData::biomeItems) level = 3;
    for (auto& level : GameData::ppsCompanionLevels) level = 5;
    for (auto& level : GameData::seasonalItemLevels) level = 2;
    for (auto& level : GameData::bossItemLevels) level = 1;
    GameData::chestTreasures.assign(GameData::chestTreasures.size(), true);
    GameData::seasonalTreasures.assign(GameData::seasonalTreasures.size(), true);
    for (Stat s : {Stat::ArmorPPSPercent, Stat::WeaponPPSPercent, Stat::CompanionPPSPercent, Stat::TreasurePPSPercent,
                   Stat::BiomeItemPPSPercent, Stat::OverallPPSPercent, Stat::TempPPSBoostPercent})
        StatController::CalculatedStats[s] = 25.0f;
}

void BM_TouchPick(benchmark::State& state) {
    bench::ResetGameState();
    // The taps land on the scene's mining field, as in the game.
    engine::GameObject::Create("BlockLevelManager")->AddComponent<BlockLevelManager>();
    engine::Engine::StepFrame(1.0 / 60.0);
    GameData::critUnlocked = true;
    GameData::rawPPS = 1234.5;
    Damage::UpdateCurrentStats();
    for (auto _ : state) {
        engine::Clock::Advance(0.05);  // every tap lands just outside the previous tap's window
        GameData::touchPick();
    }
    benchmark::DoNotOptimize(GameData::currentPicks);
    if (RecordsController::GetDoubleRecord(Record::LifetimeTouches) != static_cast<double>(state.iterations()))
        state.SkipWithError("a tap was dropped");
    bench::ResetGameState();
}
BENCHMARK(BM_TouchPick)->Unit(benchmark::kNanosecond);

void BM_UpdatePPS(benchmark::State& state) {
    bench::ResetGameState();
    OwnEverySource();
    for (auto _ : state) {
        GameData::rawPPS = 0;  // so every run stores the result and raises the change
        GameData::updatePPS();
    }
    benchmark::DoNotOptimize(GameData::picksPS);
    bench::ResetGameState();
}
BENCHMARK(BM_UpdatePPS)->Unit(benchmark::kMicrosecond);

} // namespace
