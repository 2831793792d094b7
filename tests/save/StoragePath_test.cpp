// Which folder the saves load from when the app has saves in more than one: the one whose newest
// valid save has come furthest; the others' saves are moved aside, never deleted. And the save
// writer's leftovers of a killed run go at start-up, nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "save/EncryptPrefs.h"
#include "save/MobileSaveSystem.h"
#include "save/SaveTest.h"
#include "state/GameDataSession.h"

namespace {

namespace fs = std::filesystem;

// Fills two candidate folders with saves, runs GameData::InitPath and checks which folder became
// StoragePath and what lies where on disk afterwards. The first folder is the base fixture's
// dataDir; the second is a temporary one that InitPath learns of through a PlayerPrefs setting.
// WriteSave and WriteDamaged lay out a case, and EmptyFolders clears away the one before it. The
// files have to be in place before InitPath is called, since the choice, the moves and the
// start-up cleaning happen there.
class StoragePathTest : public tw::test::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        extraDir = tw::test::MakeTempDir("tw-extra");
        engine::PlayerPrefs::SetString(GameData::kExtraSaveFoldersSetting, extraDir);
    }
    void TearDown() override {
        // With an error_code a failed removal does not throw, so the base class still gets its
        // TearDown.
        std::error_code ec;
        fs::remove_all(extraDir, ec);
        SaveTest::TearDown();
    }
    // A valid save in `folder` with these lifetime picks (in the records, as saves are made now,
    // or in the old single field), written `age` seconds before the others.
    static void WriteSave(const std::string& folder, const std::string& name, double lifetimePicks, int age = 0,
                          bool oldField = false) {
        // The snapshot reads the global records. For an old save the record is set to 0, so that
        // the picks can be found in totalPicks and nowhere else.
        RecordsController::SetRecord(Record::LifetimePicks, oldField ? 0.0 : lifetimePicks);
        EncryptPrefs r = EncryptPrefs::Snapshot();
        if (oldField) {
            r.totalPicks = lifetimePicks;
            // Hashed again after totalPicks has changed, so that the hash fits the edited record
            // and the save counts as valid.
            r.finalHash = r.EncryptSalt();
        }
        const fs::path path = fs::path(folder) / name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file's time is set below. A later write would bring the time back to now.
        std::ofstream(path) << *r.ToXml();
        // An explicit time makes the age independent of the order in which a test writes its
        // files.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
    }
    static void WriteDamaged(const std::string& folder, const std::string& name) {
        // The text stops inside an element, so it is not well-formed XML.
        std::ofstream(fs::path(folder) / name) << "<Prefs><currentPicks>1";
    }
    // Both candidate folders empty again, the extra one still named by the setting.
    void EmptyFolders() {
        for (const auto& d : {dataDir, extraDir}) {
            // Removing the whole folder also takes the subfolder of moved saves that an earlier
            // case left inside it.
            fs::remove_all(d);
            fs::create_directories(d);
        }
        engine::PlayerPrefs::SetString(GameData::kExtraSaveFoldersSetting, extraDir);
    }
    static bool Exists(const std::string& folder, const std::string& name) { return fs::exists(fs::path(folder) / name); }
    static std::string Replaced(const std::string& folder) { return (fs::path(folder) / GameData::kReplacedFolder).string(); }

    std::string extraDir;
};

TEST_F(StoragePathTest, TheFolderWhoseSavesCameFurthestWinsAndTheOthersMoveAside) {
    struct Case {
        const char* what;
        double dataPicks, extraPicks;  // < 0: no save there
        bool oldFieldInExtra;
        bool extraWins;
    };
    const Case cases[] = {
        {"more lifetime picks in the extra folder", 100.0, 500.0, false, true},
        {"more in the data folder", 900.0, 500.0, false, false},
        {"equal: the first folder in order", 500.0, 500.0, false, false},
        {"an old save keeps them in its old field", 100.0, 500.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, saves of the case before would compete too, and its moved files would
        // satisfy the checks below.
        EmptyFolders();
        // The two names differ, so a file found later shows which folder it came from. The higher
        // number does not decide: in the second case tw200.xml with 500 picks loses to tw100.xml
        // with 900.
        WriteSave(dataDir, "tw100.xml", c.dataPicks);
        WriteSave(extraDir, "tw200.xml", c.extraPicks, 0, c.oldFieldInExtra);
        // This file has to stay where it is whether the extra folder wins or loses.
        std::ofstream(fs::path(extraDir) / "notes.txt") << "not a save";
        GameData::InitPath();
        // For 100 against 500 picks the extra folder wins, tw200.xml stays in it and tw100.xml
        // moves to the data folder's own subfolder. For 500 against 500 the data folder wins and
        // tw200.xml is the one that moves.
        const std::string& winner = c.extraWins ? extraDir : dataDir;
        const std::string& loser = c.extraWins ? dataDir : extraDir;
        const std::string lost = c.extraWins ? "tw100.xml" : "tw200.xml";
        EXPECT_EQ(GameData::StoragePath, winner);
        EXPECT_TRUE(Exists(winner, c.extraWins ? "tw200.xml" : "tw100.xml"));
        EXPECT_FALSE(Exists(loser, lost));
        EXPECT_TRUE(Exists(Replaced(loser), lost)) << "moved aside, not deleted";
        EXPECT_TRUE(Exists(extraDir, "notes.txt"));
    }
}

TEST_F(StoragePathTest, FoldersWithoutScoresAndDamagedSaves) {
    struct Case {
        const char* what;
        bool dataSave, extraSave, extraNewestDamaged, dataDamaged;
        std::string expected;  // "data" or "extra"
        bool moved;
    };
    const Case cases[] = {
        {"saves only in the extra folder: it is chosen, nothing moves", false, true, false, false, "extra", false},
        {"no saves anywhere: the data folder", false, false, false, false, "data", false},
        {"the newest is damaged: the next one scores", true, true, true, false, "extra", true},
        {"nothing readable anywhere: the data folder, nothing moves", false, false, false, true, "data", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyFolders();
        if (c.dataSave) WriteSave(dataDir, "tw100.xml", 100.0);
        // A minute old, so that the damaged tw300.xml written next is the newest in its folder.
        // The choice has to go past it to this save, whose 500 picks beat the 100 in the data
        // folder.
        if (c.extraSave) WriteSave(extraDir, "tw200.xml", 500.0, 60);
        if (c.extraNewestDamaged) WriteDamaged(extraDir, "tw300.xml");
        // Both folders get a damaged save, so neither has a score, and the data folder is taken
        // without a move.
        if (c.dataDamaged) {
            WriteDamaged(dataDir, "tw100.xml");
            WriteDamaged(extraDir, "tw200.xml");
        }
        GameData::InitPath();
        EXPECT_EQ(GameData::StoragePath, c.expected == "extra" ? extraDir : dataDir);
        // A subfolder for replaced saves in either folder counts as a move. In the damaged-newest
        // case it is the data folder's tw100.xml that goes there.
        EXPECT_EQ(fs::exists(Replaced(dataDir)) || fs::exists(Replaced(extraDir)), c.moved);
    }
}

TEST_F(StoragePathTest, AKilledWritesLeftoverGoesAtStartUpAndNothingElse) {
    // A leftover is "tw", digits, ".xml." and exactly six more characters. The names to keep each
    // miss one part: "bad" has three characters, ABCDE five, ABCDEFG seven, twx has no digits, and
    // others start or end differently.
    const std::vector<std::string> leftovers = {"tw133500000000000000.xml.AbC123", "tw1.xml.zzzzzz"};
    const std::vector<std::string> kept = {"tw133500000000000000.xml", "tw1.xml.bad", "tw1.xml.ABCDE",
                                           "tw1.xml.ABCDEFG", "twx.xml.ABCDEF", "gb.json.ABCDEF",
                                           "recoveryt-1.xml.ABCDEF", "notes.txt"};
    // The name rule is tested by itself first, then through InitPath on real files, so a failure
    // shows which of the two broke.
    for (const auto& name : leftovers) EXPECT_TRUE(MobileSaveSystem::IsWriterLeftoverName(name)) << name;
    for (const auto& name : kept) EXPECT_FALSE(MobileSaveSystem::IsWriterLeftoverName(name)) << name;
    for (const auto& name : leftovers) std::ofstream(fs::path(dataDir) / name) << "half a save";
    for (const auto& name : kept) std::ofstream(fs::path(dataDir) / name) << "x";
    GameData::InitPath();
    for (const auto& name : leftovers) EXPECT_FALSE(Exists(dataDir, name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(Exists(dataDir, name)) << name;
    EXPECT_TRUE(engine::Debug::Contains("Removed the unfinished save tw1.xml.zzzzzz"));
}

} // namespace
