// The save files: names, atomic writes and their failures, pruning, the choice of the file to
// load, the recovery folder, and damaged files of every kind fed to the loader.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/DataFolderLock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/OrderedWorker.h"
#include "engine/PlayerPrefs.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/MobileSaveSystem.h"
#include "save/SaveSystem.h"
#include "save/SaveTest.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;

// Reads the machine's clock, which the manual clock set in SetUp does not touch, as a count of
// 100-nanosecond ticks. system_clock counts from 1970 and DateTime from its own start, so
// UnixEpochTicks shifts one to the other.
engine::DateTime RealUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
    return DateTime(ticks + DateTime::UnixEpochTicks, engine::DateTimeKind::Utc);
}

// The way back from RealUtcNow: takes the shift off again and turns the ticks into a time the file
// system accepts. The start of file_clock differs between standard libraries, so from_sys does the
// last step. The argument must be a UTC time, as its ticks are taken as they are.
fs::file_time_type FileTime(DateTime utc) {
    const std::chrono::system_clock::time_point sys{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>(utc.Ticks() - DateTime::UnixEpochTicks))};
    return std::chrono::file_clock::from_sys(sys);
}

// dataDir is both the game's StoragePath and the folder the helpers write to, so a file made with
// Put or PutRecord is what the next load or prune finds. File ages are minutes relative to `now`.
class MobileSaveSystemTest : public tw::test::SaveTest {
public:  // the tables' file makers use the helpers
    void SetUp() override {
        // The base goes first because dataDir is used further down.
        SaveTest::SetUp();
        // The game's "now" an hour after the machine's, so files written during the test are
        // in the past and files stamped after "now" are from the future.
        engine::Clock::UseManual(RealUtcNow().AddHours(1));
        // A copy taken once the manual clock is in place. Clock::Advance leaves it alone, so tests
        // can use it as the fixed start and work out later times from it.
        now = engine::Clock::UtcNow();
        GameData::StoragePath = dataDir;
        SaveSystem::Init();
    }
    void TearDown() override {
        // The injected fault is static state of the file layer; left set, it would make writes
        // fail in tests that run after this one.
        engine::AtomicFile::SetFaultForTests(std::nullopt);
        SaveTest::TearDown();
    }

    // A save file stamped `minutesAgo` before now (negative: from the future).
    std::string Put(const std::string& name, const std::string& contents, double minutesAgo) {
        const fs::path path = fs::path(dataDir) / name;
        // The stream is a temporary that closes at the end of this statement. The stamp has to
        // come after that, since a later flush would set the write time back to the machine's own.
        std::ofstream(path, std::ios::binary) << contents;
        fs::last_write_time(path, FileTime(now.AddMinutes(-minutesAgo)));
        return path.string();
    }
    // The text of a valid record with its own picks.
    static std::string Record(double picks, const std::string& version = "5.4") {
        EncryptPrefs r = EncryptPrefs::Snapshot();
        r.currentPicks = picks;
        r.SaveVersion = version;
        // Must stay the last change to the record: the digest depends on the picks, so a field
        // changed after it would turn the file into a damaged one.
        r.finalHash = r.EncryptSalt();
        return r.ToXml().value();
    }
    // A valid record with its own picks, as a file named after its time.
    std::string PutRecord(double picks, double minutesAgo, const std::string& version = "5.4", int32_t purchases = 0) {
        EncryptPrefs r = EncryptPrefs::Snapshot();
        r.currentPicks = picks;
        r.SaveVersion = version;
        r.validIAPsPurchased = purchases;
        r.finalHash = r.EncryptSalt();
        // Name and write time come from the same minutesAgo, as with a file the game wrote itself:
        // 10 gives a name and a stamp ten minutes before `now`, -60 an hour after it. Two calls
        // with the same minutesAgo would write the same file.
        return Put(MobileSaveSystem::SaveFileName(now.AddMinutes(-minutesAgo)), r.ToXml().value(), minutesAgo);
    }
    // Saves and loads run partly on workers and hand their results to the main thread. A round
    // lets the workers finish, then runs what they queued; that may start more work, hence several
    // rounds. Until this returns, a test cannot count on files, status or callbacks.
    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            engine::WorkerThreads::JoinAll();
            engine::MainThreadQueue::Drain();
        }
    }
    // Lists regular files directly in the folder, so the recovery folder inside dataDir does not
    // show up. An empty argument means dataDir. A folder that does not exist makes
    // directory_iterator throw.
    std::set<std::string> Names(const std::string& folder = "") const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.empty() ? dataDir : folder))
            if (e.is_regular_file()) names.insert(e.path().filename().string());
        return names;
    }
    // A folder (with something in it) named as a save, stamped `minutesAgo` before now.
    void PutFolder(const std::string& name, double minutesAgo) {
        const fs::path path = fs::path(dataDir) / name;
        // The inner folder is made before the stamp, because adding an entry to a folder renews
        // that folder's write time.
        fs::create_directories(path / "inside");
        fs::last_write_time(path, FileTime(now.AddMinutes(-minutesAgo)));
    }
    // Every entry of a folder, files or not.
    static std::set<std::string> Entries(const std::string& folder) {
        // Unlike Names, this also sees folders, which is needed where a folder named like a save
        // has been set aside.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    }
    // Starts a load as the game does, with isLoading already up, and waits until its results are
    // in. The flag is lowered by the load itself, which the tests check.
    void LoadNow() {
        GameData::isLoading = true;
        SaveSystem::Load();
        Settle();
    }

    DateTime now;
};

TEST_F(MobileSaveSystemTest, FileNamesAndWhatCountsAsASave) {
    // The digits in the names are the file time, 100-nanosecond steps since the start of 1601.
    // This noon is 155,228.5 days later, at 864,000,000,000 steps a day: 134117424000000000.
    const DateTime t(2026, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(MobileSaveSystem::SaveFileName(t), "tw134117424000000000.xml");
    EXPECT_EQ(MobileSaveSystem::RecoveryCopyName(t), "recoveryt-134117424000000000.xml");
    struct Case {
        const char* name;
        bool save, copy;
    };
    // A save is "tw", at least one digit and a lower-case ".xml" with nothing after it; a copy has
    // "recoveryt-" in place of "tw". Loading, pruning and resetting pick files by these names, so
    // a looser match would reach the player's other files.
    const Case cases[] = {{"tw134117424000000000.xml", true, false}, {"tw1.xml", true, false},
                          {"tw.xml", false, false},                  {"twx1.xml", false, false},
                          {"tw12a.xml", false, false},               {"tw12.xml.Ab12cd", false, false},
                          {"tw12.XML", false, false},                {"tw12.xml.bak", false, false},
                          {"recoveryt-5.xml", false, true},          {"recovery5.xml", false, false},
                          {"recoveryt-.xml", false, false},          {"settings.json", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MobileSaveSystem::IsSaveFileName(c.name), c.save);
        EXPECT_EQ(MobileSaveSystem::IsRecoveryCopyName(c.name), c.copy);
    }
}

TEST_F(MobileSaveSystemTest, SavesWriteANewWholeFileOnlyAfterALoad) {
    GameData::currentPicks = 77;
    // Writing here would put the state of a game that has loaded nothing beside the real saves, as
    // the newest file.
    SaveSystem::Save(dataDir, true);  // before any load: nothing
    Settle();
    EXPECT_TRUE(Names().empty());
    GameData::loadSucceeded = true;
    GameData::isLoading = true;  // nor while one runs
    SaveSystem::Save(dataDir, true);
    Settle();
    EXPECT_TRUE(Names().empty());

    GameData::isLoading = false;
    SaveSystem::Save(dataDir, true);
    Settle();
    const std::string first = MobileSaveSystem::SaveFileName(now);
    EXPECT_EQ(Names(), std::set<std::string>{first});
    EXPECT_EQ(GameData::lastSaveTime, now);
    auto r = EncryptPrefs::LoadSingleFileFromDisk((fs::path(dataDir) / first).string());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->currentPicks, 77);
    // The record keeps the time as file time text, the same number that is in the file's name.
    EXPECT_EQ(r->lastSaveTime, std::to_string(now.ToFileTimeUtc()));
    // The name is made from the clock, so without this step the second save would have the first
    // one's name and replace it.
    engine::Clock::Advance(31);
    SaveSystem::Save(dataDir, true);
    Settle();
    EXPECT_EQ(Names().size(), 2u);  // a new file each time
}

TEST_F(MobileSaveSystemTest, SavesAskedOneAfterAnotherReachTheDiskInThatOrder) {
    // A load trusts the newest file by write time, so a later save must never be overtaken.
    GameData::loadSucceeded = true;
    // There is no Settle inside the loop, so the eight writes are queued together and could
    // overtake each other if the order were not kept. The clock moves a second per save to give
    // each a name of its own, and the picks number them.
    for (int i = 1; i <= 8; ++i) {
        GameData::currentPicks = i;
        engine::Clock::Advance(1);
        SaveSystem::Save(dataDir, true);
    }
    Settle();
    const auto files = MobileSaveSystem::ListNewestFirst(dataDir, &MobileSaveSystem::IsSaveFileName);
    ASSERT_EQ(files.size(), 8u);
    // Newest by write time first (ties by name): each save's own time, latest first.
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(fs::path(files[i].path).filename().string(),
                  MobileSaveSystem::SaveFileName(now.AddSeconds(8.0 - static_cast<double>(i))));
    auto newest = EncryptPrefs::LoadSingleFileFromDisk(files.front().path);
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->currentPicks, 8);

    // A reset right after a save leaves nothing of it behind.
    engine::Clock::Advance(1);
    // The write may still be waiting when the reset runs. The first check shows that the folder is
    // empty as soon as ResetGame returns, the one after Settle that no waiting write brings a file
    // back.
    SaveSystem::Save(dataDir, true);
    SaveSystem::ResetGame();
    EXPECT_TRUE(Names().empty());
    Settle();
    EXPECT_TRUE(Names().empty());
}

TEST_F(MobileSaveSystemTest, SavesAndTheSettingsAreReadableByThePlayerAlone) {
    // A save carries the account's custom id, a login; the settings hold the digest's texts.
    GameData::loadSucceeded = true;
    GameData::CustomID = "3f2c9a1e-0b7d-4c55-9e21-6a8f0d4b7c13";
    SaveSystem::Save(dataDir, true);
    engine::PlayerPrefs::SetInt("ResolutionSetting", 1);
    engine::PlayerPrefs::Save();
    Settle();
    const std::vector<std::string> files = {(fs::path(dataDir) / MobileSaveSystem::SaveFileName(now)).string(),
                                            engine::PlayerPrefs::FilePath()};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(file));
        // The mask leaves the nine read, write and execute bits, and these must equal owner read
        // and write exactly (0600). One more bit for the group or others fails, and so does a
        // missing one.
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(MobileSaveSystemTest, AFailedWriteIsLoggedAndReportedAndTheOldFilesStay) {
    GameData::loadSucceeded = true;
    const std::string old = PutRecord(5, 10);
    // A plain file used as the target folder: the system refuses to open anything beneath it,
    // whoever runs the test, so the failure does not depend on permissions.
    const std::string blocked = (fs::path(dataDir) / "not-a-folder").string();
    std::ofstream(blocked) << "x";
    SaveSystem::Save(blocked, true);
    Settle();
    EXPECT_EQ(Events("Error"), 1);
    EXPECT_TRUE(engine::Debug::Contains("Save failed"));
    EXPECT_TRUE(engine::Debug::Contains("Not a directory"));  // the system's reason
    EXPECT_EQ(SaveSystem::CurrentWriteStatus().reasonTerm, "UI_MAIN/SAVE_REASON_NO_FOLDER");
    EXPECT_TRUE(fs::exists(old));
    EXPECT_TRUE(EncryptPrefs::LoadSingleFileFromDisk(old).has_value());
}

// A folder that cannot be written to and a full disk, through the file layer's injected faults
// (root writes into folders without write permission, so permissions cannot show it).
TEST_F(MobileSaveSystemTest, WhileWritesFailTheStatusSaysWhyUntilOneGoesThrough) {
    struct Case {
        const char* name;
        int error;
        const char* reasonTerm;
        const char* systemWords;
    };
    const Case cases[] = {
        {"a read-only folder", EROFS, "UI_MAIN/SAVE_REASON_READ_ONLY", "Read-only file system"},
        {"a full disk", ENOSPC, "UI_MAIN/SAVE_REASON_DISK_FULL", "No space left on device"},
        {"no permission", EACCES, "UI_MAIN/SAVE_REASON_READ_ONLY", "Permission denied"},
        {"an input/output error", EIO, "UI_MAIN/SAVE_REASON_OTHER", "Input/output error"},
    };
    GameData::loadSucceeded = true;
    // Static because the unary plus turns the lambda into a plain function pointer, which cannot
    // capture a local. It is set back to 0 for each case.
    static int changes;
    SaveSystem::WriteStatusChanged += engine::Action(+[] { ++changes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
        engine::Debug::ClearCaptured();
        changes = 0;
        const std::string old = PutRecord(5, 10);
        // The old record is written with a plain stream, not through AtomicFile, so the fault
        // concerns just the saves that follow.
        engine::AtomicFile::SetFaultForTests(engine::AtomicFile::Fault{dataDir, c.error});
        std::vector<SaveSystem::SaveOutcome> outcomes;
        // Two failures in a row are needed to show that WriteStatusChanged reports the change to
        // failing and not the single failures.
        for (int i = 0; i < 2; ++i) {
            engine::Clock::Advance(31);
            SaveSystem::Save(dataDir, false, [&outcomes](const SaveSystem::SaveOutcome& o) { outcomes.push_back(o); });
        }
        // Logged as the write fails, before its result reaches the main thread.
        engine::OrderedWorker::WaitForJobs();
        EXPECT_TRUE(engine::Debug::Contains(std::string("Save failed: ")));
        EXPECT_TRUE(engine::Debug::Contains(c.systemWords));
        EXPECT_NE(SaveSystem::LastWriteFailure().find(c.systemWords), std::string::npos);
        // WaitForJobs has not run the main thread's queue. The failure text is therefore already
        // there while the status still holds its old value; the status, the outcomes and the event
        // follow in Settle.
        EXPECT_FALSE(SaveSystem::CurrentWriteStatus().failing);
        Settle();
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_FALSE(outcomes[1].written);
        EXPECT_TRUE(SaveSystem::CurrentWriteStatus().failing);
        EXPECT_EQ(SaveSystem::CurrentWriteStatus().reasonTerm, c.reasonTerm);
        EXPECT_EQ(changes, 1);  // told once, not at every failed write
        EXPECT_EQ(Names(), std::set<std::string>{fs::path(old).filename().string()});  // nothing half-written

        engine::AtomicFile::SetFaultForTests(std::nullopt);
        engine::Clock::Advance(31);
        // One good write ends the failing state and empties the reason. The event has now come
        // twice, for the start and for the end, and the folder holds the old record and the new
        // save.
        SaveSystem::Save(dataDir, false);
        Settle();
        EXPECT_FALSE(SaveSystem::CurrentWriteStatus().failing);
        EXPECT_EQ(SaveSystem::LastWriteFailure(), "");
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(Names().size(), 2u);
    }
}

// The data folder was deleted under the game and another game made it and holds it: the save
// writes nothing there and the player is told why.
TEST_F(MobileSaveSystemTest, AFolderAnotherGameTookIsNotWrittenAndTheStatusSaysSo) {
    GameData::loadSucceeded = true;
    // Both handles stay in locals to the end of the test. The second Acquire succeeds while the
    // first handle is still alive because remove_all took the first lock file along and a new one
    // is made.
    auto held = engine::DataFolderLock::Acquire(dataDir);
    ASSERT_NE(held, nullptr);
    fs::remove_all(dataDir);
    auto other = engine::DataFolderLock::Acquire(dataDir);  // the other game's start
    ASSERT_NE(other, nullptr);
    std::vector<SaveSystem::SaveOutcome> outcomes;
    SaveSystem::Save(dataDir, false, [&outcomes](const SaveSystem::SaveOutcome& o) { outcomes.push_back(o); });
    Settle();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].written);
    EXPECT_EQ(SaveSystem::CurrentWriteStatus().reasonTerm, "UI_MAIN/SAVE_REASON_FOLDER_IN_USE");
    EXPECT_TRUE(engine::Debug::Contains("Save failed: the data folder " + dataDir + " is in use by another running game"));
    // What is left is the other game's lock file: no save and no temporary file.
    EXPECT_EQ(Names(), std::set<std::string>{engine::DataFolderLock::kFileName});
}

TEST_F(MobileSaveSystemTest, PruningKeepsTheFiveNewestAndTouchesNothingElse) {
    // Pruning starts at ten saves, then keeps five saves and five recovery copies. The number of
    // saves decides for the copies too: ten copies beside nine saves all stay. Files from the
    // future do not take a place among the five; the newest of them is kept as a copy.
    struct Case {
        const char* name;
        int past, future;
        int recoveryCopies;
        int savesLeft, copiesLeft;
    };
    const Case cases[] = {
        {"nine saves: nothing pruned", 9, 0, 0, 9, 0},
        {"ten saves: the five newest stay", 10, 0, 0, 5, 0},
        {"twelve with two from the future: those go after a copy", 10, 2, 0, 5, 1},
        {"ten copies and ten saves: five copies stay", 10, 0, 10, 5, 5},
        {"ten copies but nine saves: nothing pruned", 9, 0, 10, 9, 10},
    };
    const std::vector<std::string> others = {"twnotes.xml", "tw12.xml.bak", "tw12.xml.Xy12ab", "notes.json", "tw5.txt",
                                             "recovery.xml"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
        std::vector<std::string> past;
        // Numbers rise while times fall: tw1000 is one hour old, tw1001 two hours. The newest file
        // has the lowest number, so keeping files by name instead of write time would fail the
        // checks below.
        for (int i = 0; i < c.past; ++i) past.push_back(Put("tw" + std::to_string(1000 + i) + ".xml", "p", 60.0 * (i + 1)));
        for (int i = 0; i < c.future; ++i) Put("tw" + std::to_string(9000 + i) + ".xml", "f", -60.0 * (i + 1));
        for (int i = 0; i < c.recoveryCopies; ++i) Put("recoveryt-" + std::to_string(i) + ".xml", "c", 30.0 * (i + 1));
        for (const auto& o : others) Put(o, "keep", 600);
        GameData::loadSucceeded = true;
        const std::string elsewhere = tw::test::MakeTempDir("tw-save-elsewhere");
        // Pruning works on StoragePath, which is still dataDir, even though this save writes to
        // another folder. The second argument is false because a closing save does not prune.
        SaveSystem::Save(elsewhere, false);  // the new file goes elsewhere, so the outcome is fixed
        Settle();
        fs::remove_all(elsewhere);

        const auto names = Names();
        int saves = 0, copies = 0;
        for (const auto& n : names) {
            saves += MobileSaveSystem::IsSaveFileName(n);
            copies += MobileSaveSystem::IsRecoveryCopyName(n);
        }
        EXPECT_EQ(saves, c.savesLeft);
        EXPECT_EQ(copies, c.copiesLeft);
        // These resemble saves or copies but fail both name tests, and at 600 minutes they are as
        // old as the oldest save here or older, so age alone would have removed them.
        for (const auto& o : others) EXPECT_TRUE(names.count(o)) << o;
        // The newest of the past stay: positions 0 to 4 of the past files.
        for (int i = 0; i < std::min(5, c.past); ++i) EXPECT_TRUE(fs::exists(past[i])) << past[i];
        if (c.future > 0) {
            // The copy holds the newest file from the future.
            for (const auto& n : names)
                if (MobileSaveSystem::IsRecoveryCopyName(n)) {
                    std::ifstream in(fs::path(dataDir) / n);
                    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "f");
                }
        }
    }
    // A closing save never prunes.
    for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
    // Twelve saves would be enough for an ordinary save to prune.
    for (int i = 0; i < 12; ++i) Put("tw" + std::to_string(1000 + i) + ".xml", "p", 60.0 * (i + 1));
    SaveSystem::Save(tw::test::MakeTempDir("tw-save-elsewhere"), true);
    Settle();
    EXPECT_EQ(Names().size(), 12u);
}

TEST_F(MobileSaveSystemTest, TheNewestValidFileLoadsAndTheFilesThatFailAreSetAsideAtOnce) {
    struct Case {
        const char* name;
        // A function and not a list of files, because the folder is emptied before each case and
        // the files have to be made after that, with the fixture's helpers.
        std::function<void(MobileSaveSystemTest&)> files;
        double picks;  // of the record that loads; -1: none
        int hashErrors, errors;
        std::set<std::string> setAside;  // in the recovery folder after the load
        std::set<std::string> left;      // still among the saves
        const char* logged;              // a line the log must hold
    };
    const Case cases[] = {
        {"no files: a new game at once", [](MobileSaveSystemTest&) {}, -1, 0, 0, {}, {}, ""},
        {"the newest wins",
         [](MobileSaveSystemTest& t) {
             // The write time decides, not the number: tw2 is 10 minutes old, tw3 is 20, so the
             // record with 2 picks loads.
             t.Put("tw1.xml", t.Record(1), 30);
             t.Put("tw2.xml", t.Record(2), 10);
             t.Put("tw3.xml", t.Record(3), 20);
         },
         2, 0, 0, {}, {"tw1.xml", "tw2.xml", "tw3.xml"}, ""},
        {"a newest that fails its digest: the next one, one HashError",
         [](MobileSaveSystemTest& t) {
             t.Put("tw1.xml", t.Record(1), 30);
             std::string all = t.Record(2);
             // Both texts are 30 characters long, so just the digit changes and the XML stays well
             // formed. The digest in the file is still the one made for 2 picks and no longer fits
             // 9.
             all.replace(all.find("<CurrentPicks>2</CurrentPicks>"), 30, "<CurrentPicks>9</CurrentPicks>");
             t.Put("tw2.xml", all, 10);
         },
         1, 1, 0, {"tw2.xml"}, {"tw1.xml"}, "Save file tw2.xml could not be loaded: it fails its digest check; it was moved to"},
        {"a newest that does not parse: the next one, one Error",
         [](MobileSaveSystemTest& t) {
             t.Put("tw1.xml", t.Record(1), 30);
             // An element left open and a text that is no XML at all. Both files are set aside,
             // yet a single Error event is expected: it counts the load, not the files.
             t.Put("tw5.xml", "<Prefs><CurrentPicks>", 10);
             t.Put("tw6.xml", "garbage", 5);
         },
         1, 0, 1, {"tw5.xml", "tw6.xml"}, {"tw1.xml"}, "Save file tw6.xml could not be loaded: "},
        {"a folder where the newest save would be is reported and set aside",
         [](MobileSaveSystemTest& t) {
             t.Put("tw1.xml", t.Record(1), 30);
             t.PutFolder("tw7.xml", 5);
         },
         1, 0, 1, {"tw7.xml"}, {"tw1.xml"}, "Save file tw7.xml could not be loaded: it is a folder, not a file"},
        {"a newer build's file is kept as it is, and no digest failure",
         [](MobileSaveSystemTest& t) {
             t.Put("tw1.xml", t.Record(1), 30);
             // Versions compare number by number: 5.10 is newer than 5.4 because 10 is more than
             // 4, though as text it would sort before it. Such files are passed over, stay among
             // the saves and send no event.
             t.Put("tw2.xml", t.Record(2, "6.0"), 10);
             t.Put("tw3.xml", t.Record(3, "5.10"), 5);
         },
         1, 0, 0, {}, {"tw1.xml", "tw2.xml", "tw3.xml"},
         "Save file tw3.xml was written by a newer version of the game (save format 5.10); it is kept as it is"},
        {"a newer build's file that this build cannot even read is kept too",
         [](MobileSaveSystemTest& t) {
             t.Put("tw1.xml", t.Record(1), 30);
             // The picks are not a number and there is no digest, but the version can still be
             // read, and 7.1 is enough to keep the file where it is.
             t.Put("tw2.xml", "<Prefs><SaveVersion>7.1</SaveVersion><NewThing><a/></NewThing><CurrentPicks>x</CurrentPicks></Prefs>", 10);
         },
         1, 0, 0, {}, {"tw1.xml", "tw2.xml"}, "(save format 7.1)"},
        {"an unknown version that is no newer number is a damaged file",
         [](MobileSaveSystemTest& t) {
             t.Put("tw1.xml", t.Record(1), 30);
             // "5.4b" is not a pair of numbers, so it does not count as newer. The file is treated
             // as damaged, and the 5.3 record, next by time, loads with 3 picks.
             t.Put("tw2.xml", t.Record(2, "5.4b"), 5);
             t.Put("tw3.xml", t.Record(3, "5.3"), 10);  // older than this build's format, and known: loads
         },
         3, 1, 0, {"tw2.xml"}, {"tw1.xml", "tw3.xml"}, "Save file tw2.xml could not be loaded: it fails its digest check"},
    };
    const fs::path recovery = fs::path(dataDir) / MobileSaveSystem::kRecoveryFolder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
        analytics->events.clear();
        engine::Debug::ClearCaptured();
        // A mark no record here carries: if it is still there after the load, no record was
        // applied. The load flags are cleared as well, so what is checked below comes from this
        // load and not from the case before.
        GameData::currentPicks = -1;
        GameData::loadSucceeded = false;
        GameData::loadExceptionOccured = false;
        c.files(*this);
        LoadNow();
        EXPECT_TRUE(GameData::loadSucceeded);
        EXPECT_FALSE(GameData::isLoading);
        EXPECT_EQ(GameData::currentPicks, c.picks < 0 ? -1 : c.picks);
        EXPECT_EQ(Events("HashError"), c.hashErrors);
        EXPECT_EQ(Events("Error"), c.errors);
        EXPECT_FALSE(GameData::loadExceptionOccured);
        // The recovery folder is made when something is set aside, so it may be absent, and
        // listing an absent folder would throw. Entries is used because one case sets a folder
        // aside.
        EXPECT_EQ(fs::exists(recovery) ? Entries(recovery.string()) : std::set<std::string>{}, c.setAside);
        std::set<std::string> left = Names();
        EXPECT_EQ(left, c.left);
        if (*c.logged) {
            EXPECT_TRUE(engine::Debug::Contains(c.logged));
        }
    }
}

TEST_F(MobileSaveSystemTest, ANewerVersionsFileIsNeverPruned) {
    // Newest by time and of a newer format, so the load has to pass it over before it reaches the
    // records below.
    const std::string newer = Put("tw9.xml", Record(9, "5.5"), 1);
    for (int i = 0; i < 11; ++i) PutRecord(i, 60.0 * (i + 1));
    LoadNow();
    EXPECT_EQ(GameData::currentPicks, 0);  // the newest of this build's
    engine::Clock::Advance(31);
    SaveSystem::Save(dataDir, false);  // twelve of this build's: seven go
    Settle();
    EXPECT_TRUE(fs::exists(newer));
    // The newer file does not use up one of the kKeep places: five of this build's saves and the
    // newer one make six.
    EXPECT_EQ(Names().size(), static_cast<size_t>(MobileSaveSystem::kKeep) + 1);
}

TEST_F(MobileSaveSystemTest, OlderVersionsLoseTheUpdateNotice) {
    for (const char* version : {"5.3", "5.4"}) {
        SCOPED_TRACE(version);
        for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
        GameData::updateRequired = false;
        EncryptPrefs r = EncryptPrefs::Snapshot();
        // The live flag was set to false above, so a true after the load can come only from the
        // record. It survives from a 5.4 record and is dropped from a 5.3 one.
        r.updateRequired = true;
        r.SaveVersion = version;
        r.finalHash = r.EncryptSalt();
        Put("tw1.xml", r.ToXml().value(), 5);
        LoadNow();
        EXPECT_EQ(GameData::updateRequired, std::string(version) == "5.4");
    }
}

TEST_F(MobileSaveSystemTest, WhenNoFileLoadsTheyAreSetAsideAndANewGameStarts) {
    EncryptPrefs wrongDigest = EncryptPrefs::Snapshot();
    wrongDigest.finalHash = std::string(64, '0');
    const std::string good = wrongDigest.ToXml().value();
    // Truncated, garbled, oversized, digest-failing, foreign and empty files.
    std::mt19937 random(16);
    std::vector<std::pair<std::string, std::string>> files = {
        {"tw1.xml", good.substr(0, good.size() / 2)},
        {"tw2.xml", std::string(2'000'000, 'x')},
        {"tw3.xml", "<Other/>"},
        {"tw4.xml", ""},
        {"tw5.xml", good},  // a whole record whose digest does not match
    };
    std::string garbled = good;
    // mt19937 gives the same numbers for the same seed with every standard library, so the same
    // bytes are damaged in each run. If the XML still parsed, the digest copied from `good` would
    // stop it.
    for (int i = 0; i < 50; ++i) garbled[random() % garbled.size()] = static_cast<char>(random() % 256);
    files.push_back({"tw6.xml", garbled});
    for (size_t i = 0; i < files.size(); ++i) Put(files[i].first, files[i].second, 10.0 * (i + 1));
    Put("notes.txt", "mine", 1);

    LoadNow();
    EXPECT_TRUE(GameData::loadSucceeded);
    // Both flags are up: the load finished, with a new game, but there were files and none could
    // be used. With no files at all, or with one good file among bad ones, this flag stays down.
    EXPECT_TRUE(GameData::loadExceptionOccured);
    const fs::path recovery = fs::path(dataDir) / MobileSaveSystem::kRecoveryFolder;
    for (const auto& [name, contents] : files) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs::exists(fs::path(dataDir) / name));
        // Read in binary and compared whole, so a file that was cut or rewritten on its way to the
        // folder fails. EXPECT_TRUE keeps a mismatch from printing two million characters.
        std::ifstream in(recovery / name, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == contents);  // nothing lost
    }
    EXPECT_TRUE(fs::exists(fs::path(dataDir) / "notes.txt"));
    EXPECT_TRUE(engine::Debug::Contains("moved to " + recovery.string()));

    // A second time, the same names find the recovery folder taken and get names of their own.
    for (size_t i = 0; i < 2; ++i) Put(files[i].first, "again", 5);
    LoadNow();
    // Six files from the first load and two from the second. The taken name gets a number at its
    // end, tw1.xml.1, so the earlier file is not replaced.
    EXPECT_EQ(Names(recovery.string()).size(), files.size() + 2);
    EXPECT_TRUE(Names(recovery.string()).count("tw1.xml.1"));

    // The new game saves beside them and its pruning never looks in the folder.
    GameData::loadSucceeded = true;
    // Twelve saves go past the ten at which pruning starts, so it does run here, and the eight
    // files in the recovery folder must still be there.
    for (int i = 0; i < 12; ++i) {
        engine::Clock::Advance(31);
        SaveSystem::Save(dataDir, false);
        Settle();
    }
    EXPECT_EQ(Names(recovery.string()).size(), files.size() + 2);
}

// A reset saves the fresh game and loads it straight back, so the load's worker may look before
// the save's has written: the fresh save is then simply not there yet, never a failure to set aside.
TEST_F(MobileSaveSystemTest, ASaveWrittenWhileALoadRunsIsNeverSetAside) {
    const fs::path recovery = fs::path(dataDir) / MobileSaveSystem::kRecoveryFolder;
    // Whether the load looks before or after the save has written varies from run to run; forty
    // rounds give both orders a chance.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        MobileSaveSystem::ResetGame();
        GameData::loadSucceeded = true;
        GameData::isLoading = false;
        // There must be no Settle between this and LoadNow, or the save would be finished before
        // the load starts and the race would be gone. isLoading is lowered just above because a
        // save is refused while it is up.
        SaveSystem::Save(dataDir, false);
        LoadNow();
        // A recovery folder that exists but is empty is accepted; anything in it means that the
        // fresh save was taken for a damaged one.
        ASSERT_FALSE(fs::exists(recovery) && !fs::is_empty(recovery));
        ASSERT_EQ(MobileSaveSystem::ListNewestFirst(dataDir, &MobileSaveSystem::IsSaveFileName).size(), 1u);
    }
}

TEST_F(MobileSaveSystemTest, FilesFromTheFutureCompeteByValidPurchases) {
    struct Case {
        const char* name;
        // `live` is the count the running game already has; a file with fewer does not load. With
        // 5 live, files of 2 and 3 both drop out; with 2 live, a file of 2 is enough.
        int32_t live, newestPast, oldest;  // valid purchases
        double picks;                      // of the record that loads; -1: a new game
    };
    // Files: from the future (picks 9), the newest of the past (picks 2), the oldest (picks 1).
    const Case cases[] = {
        {"the oldest has more purchases: it wins", 0, 1, 3, 1},
        {"equal counts: the newest of the past", 0, 2, 2, 2},
        {"both below the live count: none of them", 5, 2, 3, -1},
        {"the newest of the past keeps up with the live count", 2, 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
        RecordsController::SetRecord(Record::IAPsPurchasedValid, c.live);
        GameData::currentPicks = -1;
        // Its 9 purchases are more than any other file has, yet no case expects its picks: being
        // from the future, it does not load itself but makes the past files compete by purchases.
        PutRecord(9, -60, "5.4", 9);
        PutRecord(2, 10, "5.4", c.newestPast);
        // A file in the middle with no purchases. Picks of 5 are expected in no case, so the
        // choice after the newest must go by the count and not simply to the next file by time.
        PutRecord(5, 20, "5.4", 0);
        PutRecord(1, 30, "5.4", c.oldest);
        LoadNow();
        EXPECT_EQ(GameData::currentPicks, c.picks);
    }
}

TEST_F(MobileSaveSystemTest, ResetDeletesOnlyTheSaveFiles) {
    PutRecord(1, 10);
    PutRecord(2, 20);
    Put("tw3.xml.bak", "keep", 1);
    Put("notes.txt", "mine", 1);
    // No Settle follows, so the files have to be gone when the call returns. tw3.xml.bak stays
    // because its name does not end in ".xml".
    SaveSystem::ResetGame();
    EXPECT_EQ(Names(), (std::set<std::string>{"notes.txt", "tw3.xml.bak"}));
}

} // namespace
