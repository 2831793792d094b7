// Reads of a vanity pickaxe's stats late in the game: every pickaxe owned, prestige 1,500, the
// vanity pickaxe at level 1,500 borrowing from the best pickaxe with stats of its own, which lags
// a few levels behind it (so the borrowing has to fall back). Also a whole catalogue rebuild.
#include <benchmark/benchmark.h>

#include "GameStateReset.h"

#include "engine/Enum.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataPickaxes.h"

namespace {

void LateGame() {
    bench::ResetGameState();
    PrestigeController::Level = 1500;
    int32_t level = 1200;
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        const auto i = static_cast<size_t>(p);
        GameData::pickaxesUnlocked[i] = true;
        GameData::pickaxeLevels[i] = PickaxeController::isVanity(p) ? 1500 : (level += 8);
    }
}

template <class Read>
void ReadVanity(benchmark::State& state, Read read) {
    LateGame();
    for (auto _ : state) benchmark::DoNotOptimize(read(Pickaxe::Retro));
    bench::ResetGameState();
}

void BM_VanityDamage(benchmark::State& state) { ReadVanity(state, PickaxeController::GetDamage); }
void BM_VanityCritChance(benchmark::State& state) { ReadVanity(state, PickaxeController::GetCritChance); }
void BM_VanityStrRank(benchmark::State& state) { ReadVanity(state, PickaxeController::GetStrRank); }
BENCHMARK(BM_VanityDamage)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_VanityCritChance)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_VanityStrRank)->Unit(benchmark::kNanosecond);

void BM_CatalogueRebuild(benchmark::State& state) {
    bench::ResetGameState();
    for (auto _ : state) PickaxeController::UpdatePickaxeStats();
    benchmark::DoNotOptimize(PickaxeController::pLevels().size());
    bench::ResetGameState();
}
BENCHMARK(BM_CatalogueRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
