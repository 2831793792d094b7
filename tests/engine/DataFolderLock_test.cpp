// One program per data folder.
#include "engine/DataFolderLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/AtomicFile.h"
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

// The folder deleted under the holder: a write into it takes the lock again as the folder is made
// again, so a second holder is refused; once another holder took it meanwhile, no write goes in
// for the rest of the run, also after that one lets go.
TEST(DataFolderLock, AFolderDeletedUnderTheHolderIsHeldAgainOrLeftToWhoTookIt) {
    namespace fs = std::filesystem;
    const std::string base = tw::test::MakeTempDir("tw-lock"), folder = base + "/data";
    auto held = engine::DataFolderLock::Acquire(folder);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(engine::DataFolderLock::MayWrite(base + "/elsewhere/file"));
    EXPECT_TRUE(engine::DataFolderLock::MayWrite(folder + "-other/file"));
    EXPECT_TRUE(engine::DataFolderLock::MayWrite(folder + "/save.xml"));

    fs::remove_all(folder);
    EXPECT_TRUE(engine::AtomicFile::Write(folder + "/save.xml", "one"));
    EXPECT_EQ(engine::DataFolderLock::Acquire(folder), nullptr) << "the folder made again is held again";

    // Another game makes the folder and locks it as a game starting on it does.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const int other = ::open((folder + "/" + engine::DataFolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    for (bool otherHolds : {true, false}) {
        SCOPED_TRACE(otherHolds ? "the other game holds the folder" : "the other game has let it go");
        if (!otherHolds) ::close(other);
        std::string error;
        int code = 0;
        EXPECT_FALSE(engine::AtomicFile::Write(folder + "/save.xml", "two", &error, engine::AtomicFile::Access::Everyone, &code));
        EXPECT_EQ(error, "the data folder " + folder + " is in use by another running game");
        EXPECT_EQ(code, EWOULDBLOCK);
        EXPECT_FALSE(fs::exists(folder + "/save.xml"));
    }
    held.reset();
    fs::remove_all(base);
}

} // namespace
