// Breaking many blocks in the running main scene: a grouped break of a million blocks in Plain
// (shares paid by weight, one ordinary break, its kill-feed lines, all in one call), and one hit
// that breaks the block with three piece effects (a yield of three). Between rounds, untimed, the
// game runs on until the kill-feed lines and the pieces are back in their pools.
#include "BootedGame.h"

#include "core/ResourceManager.h"
#include "mining/BlockLevelManager.h"
#include "state/GameDataInventory.h"
#include "state/StatController.h"

namespace {

void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) bench::Frame();
}

void BM_GroupedBreakOfAMillion(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.Boot(state)) return;
    bench::BootedGame::PastStartUp();
    // The first breaks make their sounds and pieces; the rounds measure the breaks after.
    BlockLevelManager::BreakBlocks(1000000, 0.0f, false, "", true);
    RunSeconds(4.6);
    int64_t rounds = 0, paid = 0;
    for (auto _ : state) {
        const int32_t before = GameData::GetBlockCount(BlockIndex::Dirt);
        BlockLevelManager::BreakBlocks(1000000, 0.0f, false, "", true);
        paid += GameData::GetBlockCount(BlockIndex::Dirt) - before;
        // Two rounds fill eight of the ten kill-feed lines; they fade within 4.5 s.
        if (++rounds % 2 == 0) {
            state.PauseTiming();
            GameData::activeBlockInventory.assign(GameData::activeBlockInventory.size(), 0);
            RunSeconds(4.6);
            state.ResumeTiming();
        }
    }
    // Plain's Dirt draws 41 in 100.
    if (paid < 400000 * static_cast<int64_t>(state.iterations())) state.SkipWithError("the shares were not paid");
}
// A fixed count: the untimed fading between rounds costs far more than the rounds.
BENCHMARK(BM_GroupedBreakOfAMillion)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HitAndBreakWithThreePieceEffects(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.Boot(state)) return;
    bench::BootedGame::PastStartUp();
    StatController::CalculatedStats[Stat::BlockAdder] = 2.0f;  // a yield of three: three effects
    BlockLevelManager* field = BlockLevelManager::Instance.get();
    for (int i = 0; i < 9; ++i) field->BlockLevelHit(-1.0, false, "");
    RunSeconds(2.6);
    int64_t rounds = 0, launched = 0;
    for (auto _ : state) {
        const size_t free = ResourceManager::BlockExplosionPool.size();
        field->BlockLevelHit(-1.0, false, "");
        launched += static_cast<int64_t>(free - ResourceManager::BlockExplosionPool.size());
        // Nine breaks take 27 of the 28 piece sets; they are back after 2.5 s.
        if (++rounds % 9 == 0) {
            state.PauseTiming();
            RunSeconds(2.6);
            state.ResumeTiming();
        }
    }
    if (launched != 3 * static_cast<int64_t>(state.iterations())) state.SkipWithError("a break did not launch three effects");
}
BENCHMARK(BM_HitAndBreakWithThreePieceEffects)->Unit(benchmark::kMicrosecond)->Iterations(900);

} // namespace
