/*
 * Checks that AtomicFile replaces a file as a whole, both under competing writers and when a write
 * fails. One test runs two writers against a reader on a single path and counts failed writes and
 * reads that match neither text. The other drives Write into real and injected errors and checks
 * the reported reason and code. Both work in a temporary folder of their own and list it at the
 * end, so a leftover temporary file shows up.
 */
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineTest.h"

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> FolderEntries(const std::string& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

} // namespace

TEST(AtomicFile, ConcurrentWritersOfOnePathEachLeaveAWholeFile) {
    const std::string dir = tw::test::MakeTempDir("tw-atomic");
    const std::string path = dir + "/settings.json";
    // The texts differ in letter and in length, so a mix shows either way: 48 KiB of b written in
    // place over 64 KiB of a would leave 16 KiB of a at the end and equal neither.
    const std::string contents[2] = {std::string(64 * 1024, 'a'), std::string(48 * 1024, 'b')};
    std::atomic<int> failures{0}, torn{0};
    std::atomic<bool> writing{true};

    // The reader can run before the first write, when there is no file yet; an empty result is
    // skipped and not counted as torn.
    std::thread reader([&] {
        while (writing)
            if (auto seen = AtomicFile::Read(path); seen && *seen != contents[0] && *seen != contents[1]) ++torn;
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 200; ++i) {
                std::string error;
                if (!AtomicFile::Write(path, contents[w], &error)) ++failures;
            }
        });
    for (auto& t : writers) t.join();
    // Cleared after the writers have joined, so reads go on until the last write is done; the
    // reader loops until then and could not be joined earlier.
    writing = false;
    reader.join();

    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    auto last = AtomicFile::Read(path);
    ASSERT_TRUE(last);
    EXPECT_TRUE(*last == contents[0] || *last == contents[1]);
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"settings.json"}) << "no temporary file is left";
    fs::remove_all(dir);
}

TEST(AtomicFile, AFailedWriteSaysWhyAndLeavesNoTemporaryFile) {
    const std::string dir = tw::test::MakeTempDir("tw-atomic");
    // Serves twice: it blocks the child path below, and its x must still be there after the
    // refused writes.
    AtomicFile::Write(dir + "/file", "x");
    fs::create_directories(dir + "/folder/inside");
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"the parent is a file", dir + "/file/child"},
        {"the target is a folder that is not empty", dir + "/folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        int code = 0;
        EXPECT_FALSE(AtomicFile::Write(c.path, "new", &error, AtomicFile::Access::Everyone, &code));
        EXPECT_NE(code, 0);
        EXPECT_NE(error.find(std::strerror(code)), std::string::npos) << error;  // the system's reason
    }
    // Faults the tests inject stand for a full disk and a folder that refuses writes.
    for (int injected : {ENOSPC, EROFS}) {
        SCOPED_TRACE(injected);
        AtomicFile::SetFaultForTests(AtomicFile::Fault{dir, injected});
        std::string error;
        int code = 0;
        EXPECT_FALSE(AtomicFile::Write(dir + "/file", "new", &error, AtomicFile::Access::Everyone, &code));
        EXPECT_EQ(code, injected);
        EXPECT_NE(error.find(std::strerror(injected)), std::string::npos) << error;
        AtomicFile::SetFaultForTests(std::nullopt);
    }
    EXPECT_EQ(AtomicFile::Read(dir + "/file"), "x");
    auto names = FolderEntries(dir);
    // A directory iterator gives no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"file", "folder"}));
    fs::remove_all(dir);
}
