#pragma once
// Base fixture of every test: the whole game as a fresh process has it (ResetAllGameState: a fresh
// engine on the manual clock, every subsystem's class-level state reset), a private data folder,
// and quiet logging (entries are still captured for assertions). Torn down the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace tw::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The whole game as a fresh process has it, with the stand-ins' journal on (what SetUp does;
    // for a test that starts the game more than once).
    static void FreshGame();

    // Advances the manual clock and runs that many frames.
    void Frames(int count, double secondsPerFrame = 1.0 / 60.0);
    // Runs frames of the given length until the time has passed.
    void RunFor(double seconds, double secondsPerFrame = 1.0 / 60.0);
    // A press in one frame and its release in the next, at a point of input space (bottom-left
    // origin).
    void Tap(float x, float y);
    // The same at a point of the immediate-mode GUI's space (origin top-left).
    void TapGui(float x, float y);

    std::string dataDir;
};

// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix = "tw-test");

// Whether the stand-ins' journal holds these calls in this order (others may come between).
bool CalledInOrder(const std::vector<std::string>& expected);

// The machine's time now, in UTC (files get it as their write time, whatever the engine's clock).
engine::DateTime MachineUtcNow();

} // namespace tw::test
