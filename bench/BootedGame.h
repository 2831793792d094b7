#pragma once
// The game booted as the program boots it, for benchmarks of the running main scene: a private
// data folder, a fresh game state, the loading scene and the switch to "DefaultScene", then past
// start-up (the balance refresh, the first saves). Ends the same way it began.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "GameStateReset.h"

#include "core/GameScenes.h"
#include "core/SceneController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"

namespace bench {

inline void Frame() { engine::Engine::StepFrame(1.0 / 60.0); }

class BootedGame {
public:
    // False (and the benchmark skipped with the reason) when the main scene did not come up.
    bool Boot(benchmark::State& state) {
        dir_ = std::filesystem::temp_directory_path() / ("tw-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        ResetGameState();
        GameScenes::Boot();
        Frame();
        engine::WorkerThreads::JoinAll();
        for (int i = 0; i < 600 && !SceneController::IsMainScene(); ++i) Frame();
        if (!SceneController::IsMainScene()) {
            state.SkipWithError("the main scene did not come up");
            return false;
        }
        return true;
    }
    static void PastStartUp() {
        for (int i = 0; i < 600; ++i) Frame();
    }
    ~BootedGame() {
        engine::WorkerThreads::JoinAll();
        ResetGameState();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

} // namespace bench
