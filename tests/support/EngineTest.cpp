/*
 * SetUp settles the process around the game first (SDL drivers, logging, a new data folder) and
 * leaves the state reset to FreshGame, which a test may call again by itself. Frames, RunFor and
 * the taps all end in Engine::RunFrames, so a test moves game time by calling them. TearDown
 * resets the game before it deletes the folder.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/GameStateReset.h"
#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace tw::test {

std::string MakeTempDir(const std::string& prefix) {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto dir = base / (prefix + "-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns false for a folder that already exists, so a name taken by
        // another test process leads to a new draw instead of a shared folder.
        if (std::filesystem::create_directory(dir, ec)) return dir.string();
    }
}

bool CalledInOrder(const std::vector<std::string>& expected) {
    const auto all = StandInCalls::All();
    auto it = all.begin();
    for (const auto& e : expected) {
        // Each search starts just after the last match, so a call expected twice must be in the
        // journal twice: A, B, A satisfies {A, A} but not {B, B}. An empty list is satisfied by
        // any journal.
        it = std::find(it, all.end(), e);
        if (it == all.end()) return false;
        ++it;
    }
    return true;
}

engine::DateTime MachineUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // DateTime counts ticks of 100 ns, ten million a second, from its own epoch; adding
    // UnixEpochTicks moves the Unix time onto it.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
    return engine::DateTime(ticks + engine::DateTime::UnixEpochTicks, engine::DateTimeKind::Utc);
}

void EngineTest::SetUp() {
    // Window and sound tests run without a display or a sound card, also outside CTest.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Debug::SetQuiet(std::getenv("TW_TEST_VERBOSE") == nullptr);
    engine::Debug::ClearCaptured();
    dataDir = MakeTempDir();
    engine::Application::SetPersistentDataPath(dataDir);
    FreshGame();
}

void EngineTest::FreshGame() {
    ResetAllGameState();
    // Tests read what the game asked of the features that are not built yet.
    StandInCalls::SetJournaling(true);
}

void EngineTest::TearDown() {
    ResetAllGameState();
    std::error_code ec;
    // With an error code the call does not throw, so a folder that can't be deleted does not fail
    // the test.
    std::filesystem::remove_all(dataDir, ec);
}

void EngineTest::Frames(int count, double secondsPerFrame) { engine::Engine::RunFrames(count, secondsPerFrame); }

void EngineTest::Tap(float x, float y) {
    engine::Input::BeginFrame();
    engine::Input::PointerDown(x, y);
    Frames(1);
    engine::Input::BeginFrame();
    engine::Input::PointerUp(x, y);
    Frames(1);
}

void EngineTest::RunFor(double seconds, double secondsPerFrame) {
    // The half rounds to the nearest whole frame: 0.5 s in steps of 0.3 s is 1.67, plus 0.5 is
    // 2.17, so 2 frames. A plain cast could also lose a frame to a quotient like 59.999.
    int frames = static_cast<int>(seconds / secondsPerFrame + 0.5);
    engine::Engine::RunFrames(frames, secondsPerFrame);
}

// Flips y between the two origins: on a screen 720 high, GUI y 100 is input y 620.
void EngineTest::TapGui(float x, float y) { Tap(x, static_cast<float>(engine::Screen::height) - y); }

} // namespace tw::test
