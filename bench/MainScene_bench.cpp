// One frame of the real main scene after start-up: the mining field, the HUD, the floating
// numbers of the idle hit, the timers, as `tunnelwight --headless --gear 5` plays it.
#include "BootedGame.h"

#include "engine/Input.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.Boot(state)) return;
    if (GameData::ppsEquipmentLevels.empty()) {
        state.SkipWithError("no gear levels");
        return;
    }
    GameData::ppsEquipmentLevels[0] = 5;  // the idle hit runs, so floating numbers fly
    GameData::updatePPS();
    bench::BootedGame::PastStartUp();

    for (auto _ : state) {
        engine::Input::BeginFrame();
        bench::Frame();
    }
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
