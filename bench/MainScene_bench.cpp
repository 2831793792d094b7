// One frame of the real main scene after start-up: the mining field, the HUD, the floating
// numbers of the idle hit, the timers, as `tunnelwight --headless --gear 5` plays it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "GameStateReset.h"

#include "core/GameScenes.h"
#include "core/SceneController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "state/GameData.h"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tw-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    bench::ResetGameState();

    GameScenes::Boot();
    auto frame = [] { engine::Engine::StepFrame(1.0 / 60.0); };
    frame();
    engine::WorkerThreads::JoinAll();
    for (int i = 0; i < 600 && !SceneController::IsMainScene(); ++i) frame();
    if (!SceneController::IsMainScene() || GameData::ppsEquipmentLevels.empty()) {
        state.SkipWithError("the main scene did not come up");
        return;
    }
    GameData::ppsEquipmentLevels[0] = 5;  // the idle hit runs, so floating numbers fly
    GameData::updatePPS();
    for (int i = 0; i < 600; ++i) frame();  // past start-up: the balance refresh, the first saves

    for (auto _ : state) {
        engine::Input::BeginFrame();
        frame();
    }
    engine::WorkerThreads::JoinAll();
    bench::ResetGameState();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
