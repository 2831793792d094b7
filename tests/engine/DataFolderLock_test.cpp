// One program per data folder.
#include "engine/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/EngineTest.h"

namespace {

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    const std::string folder = tw::test::MakeTempDir("tw-lock") + "/data";  // made on the way
    std::string error;
    auto first = engine::DataFolderLock::Acquire(folder, &error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / engine::DataFolderLock::kFileName));
    EXPECT_EQ(engine::DataFolderLock::Acquire(folder, &error), nullptr);
    EXPECT_EQ(error, "the data folder " + folder + " is in use by another running game");
    first.reset();
    EXPECT_NE(engine::DataFolderLock::Acquire(folder, &error), nullptr);
    // Another folder is another lock.
    auto other = engine::DataFolderLock::Acquire(folder + "-other");
    EXPECT_NE(other, nullptr);
    std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
}

} // namespace
