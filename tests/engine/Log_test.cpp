// The log file in the data folder: every entry goes there too, a run's file is bounded, and the
// files of the last few runs are kept.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/EngineTest.h"

namespace fs = std::filesystem;
using engine::Debug;

namespace {

class LogFileTest : public tw::test::EngineTest {
protected:
    void TearDown() override {
        Debug::CloseLogFile();
        EngineTest::TearDown();
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(fs::path(dataDir) / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LogFileTest, EntriesReachTheFileWithTheirKind) {
    ASSERT_TRUE(Debug::OpenLogFile(dataDir));
    EXPECT_EQ(Debug::LogFilePath(), (fs::path(dataDir) / "tunnelwight.log").string());
    Debug::Log("started");
    Debug::LogWarning("no sound");
    Debug::LogError("bad file");
    // Written as they come, not at the end of the run.
    EXPECT_EQ(Read("tunnelwight.log"), "started\n[warning] no sound\n[error] bad file\n");
}

TEST_F(LogFileTest, TheLastRunsAreKeptAndEachRunIsBounded) {
    for (int run = 1; run <= 4; ++run) {
        ASSERT_TRUE(Debug::OpenLogFile(dataDir, 64, 3));
        Debug::Log("run " + std::to_string(run));
    }
    EXPECT_EQ(Read("tunnelwight.log"), "run 4\n");
    EXPECT_EQ(Read("tunnelwight.1.log"), "run 3\n");
    EXPECT_EQ(Read("tunnelwight.2.log"), "run 2\n");
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "tunnelwight.3.log"));

    for (int i = 0; i < 20; ++i) Debug::Log("a line of the same run");
    const std::string text = Read("tunnelwight.log");
    EXPECT_LT(text.size(), 64u + 100u);
    EXPECT_NE(text.find("left out"), std::string::npos);
    EXPECT_EQ(text.find("left out"), text.rfind("left out"));  // said once
}

TEST_F(LogFileTest, AFolderThatCannotBeWrittenLeavesTheLogWithoutAFile) {
    std::ofstream(fs::path(dataDir) / "blocker") << "not a folder";
    EXPECT_FALSE(Debug::OpenLogFile((fs::path(dataDir) / "blocker").string()));
    EXPECT_EQ(Debug::LogFilePath(), "");
    EXPECT_TRUE(Debug::Contains("Cannot write the log file"));
    Debug::Log("still logged");
    EXPECT_TRUE(Debug::Contains("still logged"));
}

} // namespace
