/*
 * Checks the settings store against a real file in the test's data folder: typed reads and writes,
 * exact round trips, and what happens to files that are damaged or cannot be written. The store
 * keeps its values in memory, loads them from the file when first used and writes them only on
 * Save, apart from the rewrite that drops bad entries. Relaunch empties that memory, so a test can
 * tell what was really saved from what was merely set. Messages are checked through the engine's
 * captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineTest.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// The store is static and would carry values from one test into the next, so it is emptied on both
// sides: after the base fixture is set up and before it is torn down.
class PlayerPrefsTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::ResetForTests();
    }
    void TearDown() override {
        PlayerPrefs::ResetForTests();
        EngineTest::TearDown();
    }

    fs::path File(const std::string& name = "settings.json") const { return fs::path(dataDir) / name; }
    void Write(const std::string& contents, const std::string& name = "settings.json") const {
        // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
        // statement, so the text is on disk before the store looks for it.
        std::ofstream(File(name), std::ios::binary) << contents;
    }
    // Returns the bytes unchanged, so copies can be compared exactly; a file that cannot be opened
    // gives an empty string.
    std::string Read(const std::string& name = "settings.json") const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Drops the in-memory copy so the next read comes from the file, as at the next launch.
    static void Relaunch() { PlayerPrefs::ResetForTests(); }
};

} // namespace

TEST_F(PlayerPrefsTest, TypedValuesWithDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "x"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    PlayerPrefs::SetInt("level", -42);
    PlayerPrefs::SetFloat("volume", 0.35f);
    PlayerPrefs::SetString("name", "Miner");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Miner");
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));

    // A key holds one type: another type reads as the default, and a new type replaces the old.
    EXPECT_EQ(PlayerPrefs::GetFloat("level", 9.0f), 9.0f);
    EXPECT_EQ(PlayerPrefs::GetString("level", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 3), 3);
    // The key changes from int to string, so the old -42 must be gone and the int read below falls
    // back to its default.
    PlayerPrefs::SetString("level", "high");
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("level"), "high");

    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    // Deleting a key that does not exist is allowed.
    PlayerPrefs::DeleteKey("never-there");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, SavedValuesComeBackExactly) {
    // Each value is one that a text format easily loses: the ends of the int range, a fraction
    // without an exact binary form, the smallest float, NaN and infinity, for which JSON has no
    // numbers, and strings that are empty or need escaping.
    PlayerPrefs::SetInt("max", std::numeric_limits<int32_t>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("quoted \"key\"", "line\nbreak, \"quotes\" and \xc3\xa9");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::FilePath(), File().string());
    // No temporary file may be left behind by a finished save.
    EXPECT_FALSE(fs::exists(File("settings.json.tmp")));

    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // NaN is unequal even to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default "x" tells a stored empty string from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetString("quoted \"key\""), "line\nbreak, \"quotes\" and \xc3\xa9");
    // Starting without a file is normal, so neither that nor the round trip may log anything.
    EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnlyOnSave) {
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(fs::exists(File()));
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // Clears memory only; the relaunch brings back the saved 1.
    PlayerPrefs::DeleteAll();
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);  // the deletion was never saved
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsSetAsideAndSettingsStartEmpty) {
    const std::string damaged = "{\"music\": {\"type\": \"int\", \"val";
    Write(damaged);
    // This first read loads the file, finds it broken and moves it aside; the caller just gets its
    // default.
    EXPECT_EQ(PlayerPrefs::GetInt("music", 5), 5);
    // The text breaks off after 30 characters, so the error is placed at column 31, just past its
    // end.
    EXPECT_TRUE(engine::Debug::Contains("damaged (not valid JSON at line 1, column 31: syntax error"));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Read("settings.json.bad"), damaged);

    // With the damaged file out of the way, saving works again under the usual name.
    PlayerPrefs::SetInt("music", 1);
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 1);

    // A second damaged file does not replace the first one set aside.
    Write("[1, 2, 3]");
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    EXPECT_EQ(Read("settings.json.bad"), damaged);
    // The name .bad is taken, so the next one gets a number and both files survive.
    EXPECT_EQ(Read("settings.json.1.bad"), "[1, 2, 3]");
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreSkippedAndTheFileIsCopiedAsideOnce) {
    // Four entries fail in different ways: a string where an int is declared, 2^32, which does not
    // fit 32 bits, a type the store does not hold, and a bare number without type and value. The
    // good ones stand before and after them, so loading must go on past a bad entry.
    const std::string contents = R"({
        "good": {"type": "int", "value": 5},
        "text": {"type": "int", "value": "five"},
        "huge": {"type": "int", "value": 4294967296},
        "kind": {"type": "bool", "value": true},
        "flat": 3,
        "vol": {"type": "float", "value": 0.5}
    })";
    Write(contents);
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("vol"), 0.5f);
    for (const char* key : {"text", "huge", "kind", "flat"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(engine::Debug::Contains("\"text\""));
    // The copy holds the whole original, bad entries included, so nothing the user had is lost by
    // the rewrite.
    EXPECT_EQ(Read("settings.json.bad"), contents);
    // The file is rewritten without the bad entries at once.
    EXPECT_EQ(Read().find("five"), std::string::npos);

    // So the next start reads it cleanly: the same values, no second copy, nothing reported.
    engine::Debug::ClearCaptured();
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("vol"), 0.5f);
    EXPECT_FALSE(fs::exists(File("settings.json.1.bad")));
    EXPECT_FALSE(engine::Debug::Contains("damaged"));
}

// A file of zero bytes is not the same as no file: it is set aside and reported, while a missing
// one is passed over in silence.
TEST_F(PlayerPrefsTest, AnEmptyFileCountsAsDamaged) {
    Write("");
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_TRUE(fs::exists(File("settings.json.bad")));
    EXPECT_TRUE(engine::Debug::Contains("damaged"));
}

TEST_F(PlayerPrefsTest, AFailedWriteIsReportedAndKeepsTheValues) {
    // The data folder is a plain file, so nothing can be written below it.
    Write("not a folder", "blocker");
    engine::Application::SetPersistentDataPath(File("blocker").string());
    // Forgets what was loaded so far, so the store starts afresh with the new path.
    Relaunch();
    PlayerPrefs::SetString("k", "v");
    PlayerPrefs::Save();
    EXPECT_TRUE(engine::Debug::Contains("cannot"));
    // Save fails without throwing, and the value stays readable from memory.
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}
