#pragma once
// Base fixture for tests that use the engine: a fresh engine on the manual clock, a private data
// folder, and quiet logging (entries are still captured for assertions).
#include <gtest/gtest.h>

#include <string>

namespace tw::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the manual clock and runs that many frames.
    void Frames(int count, double secondsPerFrame = 1.0 / 60.0);
    // Runs frames of the given length until the time has passed.
    void RunFor(double seconds, double secondsPerFrame = 1.0 / 60.0);

    std::string dataDir;
};

// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix = "tw-test");

} // namespace tw::test
