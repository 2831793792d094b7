// The screenshot's path is checked before a run: a place that cannot be written is refused with
// the reason, and the check leaves nothing behind.
#include "frontend/PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/EngineTest.h"

namespace fs = std::filesystem;
using frontend::PngWriter;

namespace {

class PngWriterTest : public tw::test::EngineTest {};

TEST_F(PngWriterTest, UnwritablePlacesAreRefusedWithTheirReason) {
    std::ofstream(fs::path(dataDir) / "kept.png") << "old picture";
    struct Case {
        const char* name;
        std::string path;
        const char* reason;  // null: writable
    };
    const Case cases[] = {
        {"a new file", dataDir + "/new.png", nullptr},
        {"a file that is there", dataDir + "/kept.png", nullptr},
        {"a missing folder", dataDir + "/no/such/folder/shot.png", "No such file or directory"},
        {"a folder", dataDir, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = PngWriter::CheckWritable(c.path);
        if (c.reason) {
            ASSERT_TRUE(problem);
            EXPECT_EQ(*problem, c.reason);
        } else {
            EXPECT_FALSE(problem) << *problem;
        }
    }
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "new.png"));  // the check leaves nothing behind
    std::ifstream in(fs::path(dataDir) / "kept.png");
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "old picture");
}

} // namespace
