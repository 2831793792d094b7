// Every input kept under fuzz/: the seeds each fuzz target starts from and the inputs it once
// crashed on (fuzz/regressions/<target>/), replayed through the same targets in the ordinary
// build, so a fault a fuzzer found stays found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/FuzzTargets.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class FuzzFindingsTest : public tw::test::EngineTest {};

TEST_F(FuzzFindingsTest, EverySeedAndEveryKeptFindingRunsThroughItsTarget) {
    int inputs = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path root = fs::path(TW_FUZZ_DIR) / kind;
        if (!fs::exists(root)) continue;
        for (const auto& folder : fs::directory_iterator(root)) {
            if (!folder.is_directory()) continue;
            const fuzz::Target target = fuzz::Find(folder.path().filename().string());
            ASSERT_NE(target, nullptr) << "no target for " << folder.path();
            for (const auto& file : fs::directory_iterator(folder.path())) {
                SCOPED_TRACE(file.path().string());
                std::ifstream in(file.path(), std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                const std::string input = bytes.str();
                EXPECT_EQ(target(reinterpret_cast<const uint8_t*>(input.data()), input.size()), 0);
                ++inputs;
            }
        }
    }
    EXPECT_GE(inputs, 8);  // a seed for every target at least
}

} // namespace
