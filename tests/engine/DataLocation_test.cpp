// Where the program finds its text data: beside itself, installed, or in the source tree it was
// built from, so a moved or installed build still has its blocks and texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using engine::Application;

namespace {

class DataLocationTest : public tw::test::EngineTest {
protected:
    // Creates dir with its missing parents and puts a blocks.json with an empty list in it; a
    // folder that already exists is no error.
    void Data(const fs::path& dir) const {
        fs::create_directories(dir);
        std::ofstream(dir / "blocks.json") << "{\"blocks\": []}";
    }
};

TEST_F(DataLocationTest, BesideTheProgramThenInstalledThenTheSourceTree) {
    const fs::path root(dataDir);
    const std::string bin = (root / "prefix/bin").string();
    const std::string source = (root / "source/data").string();
    fs::create_directories(bin);
    struct Case {
        const char* name;
        bool beside, installed, built;
        // A null pointer stands for a variable that is not set and "" for one set to nothing; both
        // are expected to give the same answer.
        const char* env;
        std::string path;
        const char* note;  // a fragment of the line logged, or "" for none
        bool found;
    };
    // The folder asked for does not exist, yet it counts as found, so the setting is taken as
    // given. With no data at all the source path still comes back, but with found false.
    const Case cases[] = {
        {"only the source tree", false, false, true, nullptr, source, "", true},
        {"installed", false, true, true, nullptr, (root / "prefix/share/tunnelwight").string(), "", true},
        {"beside the program", true, true, true, nullptr, bin + "/data", "Game data beside the program: ", true},
        {"asked for", true, true, true, "/somewhere/else", "/somewhere/else", "Game data from TW_DATA_DIR: ", true},
        {"an empty setting asks for nothing", false, false, true, "", source, "", true},
        {"nowhere", false, false, false, nullptr, source, "No game data found", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three places are emptied first, or folders from an earlier case would decide the
        // next one. The bin folder itself stays.
        fs::remove_all(root / "prefix/bin/data");
        fs::remove_all(root / "prefix/share");
        fs::remove_all(root / "source");
        if (c.beside) Data(root / "prefix/bin/data");
        if (c.installed) Data(root / "prefix/share/tunnelwight");
        if (c.built) Data(source);
        // The last argument is relative to bin, and the result is compared as text, so
        // prefix/bin/../share/tunnelwight has to come back as prefix/share/tunnelwight.
        const auto where = Application::FindDataPath(bin, c.env, source, "../share/tunnelwight");
        EXPECT_EQ(where.path, c.path);
        EXPECT_EQ(where.found, c.found);
        // An expected "" needs its own check, because searching for an empty fragment succeeds in
        // any note.
        if (*c.note) {
            EXPECT_NE(where.note.find(c.note), std::string::npos) << where.note;
        } else {
            EXPECT_EQ(where.note, "");
        }
    }
}

TEST_F(DataLocationTest, TheProgramKnowsItsFolder) {
    const std::string dir = Application::ProgramDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
}

} // namespace
