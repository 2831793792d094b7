// The save files: writing, pruning, loading and the recovery folder. Workers never touch the live
// game: each gets a copy of what it needs when it starts (the folder, the current time, the flags,
// the live purchase count) and hands results, reports and popups back through the main-thread
// queue. Only files named as saves are ever listed, so nothing else in the folder is deleted.
//
// Sections: helpers, saving, pruning, loading, reset.
#include "save/MobileSaveSystem.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include <pugixml.hpp>

#include "core/DeferredDispatcher.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/OrderedWorker.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Localization.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveReports.h"
#include "save/SaveSystem.h"
#include "save/SaveVersion.h"
#include "state/GameDataSession.h"

namespace fs = std::filesystem;

// ---- Helpers ----

namespace {

bool DigitsBetween(const std::string& name, size_t prefix, size_t suffix) {
    if (name.size() <= prefix + suffix) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix),
                       name.end() - static_cast<std::ptrdiff_t>(suffix), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FileTimeDigits(engine::DateTime utcNow) { return std::to_string(utcNow.ToFileTimeUtc()); }

engine::DateTime ToDateTime(fs::file_time_type t) {
    const auto sys = std::chrono::file_clock::to_sys(t);
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sys.time_since_epoch()).count();
    return engine::DateTime(std::clamp(ticks + engine::DateTime::UnixEpochTicks, engine::DateTime::MinTicks,
                                       engine::DateTime::MaxTicks),
                            engine::DateTimeKind::Utc);
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

// A failed save is never silent: the log and the analytics hear of it. The previous files stay.
void ReportSaveFailure(const std::string& error) {
    engine::Debug::LogError("Save failed: " + error);
    SaveReports::Event("Error", {{"content", "MobileSaveSystem"}, {"type", "Save"}, {"error", error}});
}

// From a worker: the message goes to the player from the main thread (the screens show it, as
// soon as there are screens).
void QueuePopup(std::string title, std::string message, bool force) {
    engine::MainThreadQueue::Enqueue([title = std::move(title), message = std::move(message), force] {
        SaveSystem::MessageEvent.Invoke(title, message, force);
    });
}

// A message of two terms, the message's parameters filled in; the texts are looked up on the
// main thread.
void QueueTermPopup(std::string titleTerm, std::string messageTerm, std::map<std::string, std::string> params) {
    engine::MainThreadQueue::Enqueue([titleTerm = std::move(titleTerm), messageTerm = std::move(messageTerm),
                                      params = std::move(params)] {
        using engine::LocalizationManager;
        SaveSystem::MessageEvent.Invoke(
            LocalizationManager::GetTranslation(titleTerm),
            LocalizationManager::ApplyParameters(LocalizationManager::GetTranslation(messageTerm), params), false);
    });
}

} // namespace

std::string MobileSaveSystem::SaveFileName(engine::DateTime utcNow) { return "tw" + FileTimeDigits(utcNow) + ".xml"; }

std::string MobileSaveSystem::RecoveryCopyName(engine::DateTime utcNow) {
    return "recoveryt-" + FileTimeDigits(utcNow) + ".xml";
}

bool MobileSaveSystem::IsSaveFileName(const std::string& name) {
    return name.starts_with("tw") && name.ends_with(".xml") && DigitsBetween(name, 2, 4);
}

bool MobileSaveSystem::IsRecoveryCopyName(const std::string& name) {
    return name.starts_with("recoveryt-") && name.ends_with(".xml") && DigitsBetween(name, 10, 4);
}

bool MobileSaveSystem::IsWriterLeftoverName(const std::string& name) {
    // The atomic writer's temporary name: the target's name and six characters of mkstemp's.
    constexpr size_t kSuffix = 7;
    if (name.size() <= kSuffix || name[name.size() - kSuffix] != '.') return false;
    const std::string target = name.substr(0, name.size() - kSuffix);
    return IsSaveFileName(target) && std::all_of(name.end() - (kSuffix - 1), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

void MobileSaveSystem::RemoveWriterLeftovers(const std::string& folder) {
    for (const auto& f : ListNewestFirst(folder, &IsWriterLeftoverName)) {
        std::error_code ec;
        if (fs::remove(f.path, ec)) engine::Debug::Log("Removed the unfinished save " + NameOf(f.path));
        else if (ec) engine::Debug::LogWarning("Could not remove the unfinished save " + f.path + ": " + ec.message());
    }
}

size_t MobileSaveSystem::MoveSavesInto(const std::string& folder, const std::string& target,
                                       const std::vector<std::string>* only) {
    auto files = ListNewestFirst(folder, &IsSaveFileName, true);
    if (only)
        std::erase_if(files, [only](const FileEntry& f) { return std::find(only->begin(), only->end(), f.path) == only->end(); });
    if (files.empty()) return 0;
    std::error_code ec;
    fs::create_directories(target, ec);
    size_t moved = 0;
    for (const auto& f : files) {
        fs::path to = fs::path(target) / NameOf(f.path);
        for (int n = 1; fs::exists(to, ec); ++n) to = fs::path(target) / (NameOf(f.path) + "." + std::to_string(n));
        fs::rename(f.path, to, ec);
        if (ec) engine::Debug::LogError("Could not move " + f.path + " to " + target + ": " + ec.message());
        else ++moved;
    }
    return moved;
}

std::vector<MobileSaveSystem::FileEntry> MobileSaveSystem::ListNewestFirst(const std::string& folder,
                                                                           bool (*accept)(const std::string&),
                                                                           bool alsoNonFiles) {
    std::vector<FileEntry> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!accept(it->path().filename().string()) || (!alsoNonFiles && !it->is_regular_file(ec))) continue;
        const auto written = it->last_write_time(ec);
        if (ec) continue;
        files.push_back({it->path().string(), ToDateTime(written)});
    }
    // Newest first; files written in the same instant by name, which holds the save's own time.
    std::sort(files.begin(), files.end(), [](const FileEntry& a, const FileEntry& b) {
        return a.lastWrite != b.lastWrite ? a.lastWrite > b.lastWrite : a.path > b.path;
    });
    return files;
}

// ---- Saving ----

namespace {

// The error, or empty once the file is written; `code` gets the system's error number. The
// caller reports a failure.
std::string SaveToDisk(const EncryptPrefs& record, const std::string& folder, engine::DateTime now, int& code) {
    std::string error;
    code = 0;
    const auto xml = record.ToXml(&error);
    if (!xml) return "the record cannot be written: " + error;
    const std::string path = (fs::path(folder) / MobileSaveSystem::SaveFileName(now)).string();
    // A save carries the account's ids, which log in to it: readable by the player alone.
    if (engine::AtomicFile::Write(path, *xml, &error, engine::AtomicFile::Access::OwnerOnly, &code)) return {};
    return error.empty() ? "the file could not be written" : error;
}

// What the player is told of a failed write: the few causes a player can do something about.
SaveSystem::WriteStatus StatusOf(const std::string& error, int code) {
    const char* term = "UI_MAIN/SAVE_REASON_OTHER";
    switch (code) {
        case ENOSPC:
        case EDQUOT: term = "UI_MAIN/SAVE_REASON_DISK_FULL"; break;
        case EROFS:
        case EACCES:
        case EPERM: term = "UI_MAIN/SAVE_REASON_READ_ONLY"; break;
        case ENOENT:
        case ENOTDIR:
        case EISDIR: term = "UI_MAIN/SAVE_REASON_NO_FOLDER"; break;
        // The data folder was deleted under the game and another game holds it now.
        case EWOULDBLOCK: term = "UI_MAIN/SAVE_REASON_FOLDER_IN_USE"; break;
        default: break;
    }
    return {true, term, error};
}

} // namespace

// ---- Pruning ----

namespace {

void DeleteOldSaves(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        std::error_code ec;
        // A file that cannot go stays where it is; the next prune tries again.
        if (!fs::remove(path, ec) && ec) engine::Debug::LogWarning("Could not remove old save " + path + ": " + ec.message());
    }
}

// Files of a newer format than this build's, found by this run's load: kept where they are for
// that build, so pruning never counts or deletes them. Main thread; the save jobs get a copy.
std::vector<std::string>& NewerFormatFiles() {
    static std::vector<std::string> files;
    return files;
}

void PurgeOldSaves(const std::string& folder, engine::DateTime now, bool loadSucceeded,
                   const std::vector<std::string>& keep) {
    if (!loadSucceeded) return;
    auto files = MobileSaveSystem::ListNewestFirst(folder, &MobileSaveSystem::IsSaveFileName);
    std::erase_if(files, [&keep](const MobileSaveSystem::FileEntry& f) {
        return std::find(keep.begin(), keep.end(), f.path) != keep.end();
    });
    if (files.size() < static_cast<size_t>(MobileSaveSystem::kPruneFrom)) return;
    std::vector<std::string> marked;
    size_t futureDated = 0;
    if (files.front().lastWrite > now) {
        // The newest file from the future is kept as a recovery copy before any goes.
        std::error_code ec;
        const fs::path copy = fs::path(folder) / MobileSaveSystem::RecoveryCopyName(now);
        fs::copy_file(files.front().path, copy, ec);
        if (!ec) fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, ec);
        if (ec) {
            engine::Debug::LogError("Could not copy " + files.front().path + " aside: " + ec.message() +
                                    "; nothing is pruned");
            return;
        }
        for (const auto& f : files) {
            if (f.lastWrite <= now) continue;
            marked.push_back(f.path);
            ++futureDated;
        }
    }
    for (size_t i = futureDated + MobileSaveSystem::kKeep; i < files.size(); ++i) marked.push_back(files[i].path);
    const auto copies = MobileSaveSystem::ListNewestFirst(folder, &MobileSaveSystem::IsRecoveryCopyName);
    if (copies.size() >= static_cast<size_t>(MobileSaveSystem::kPruneFrom))
        for (size_t i = MobileSaveSystem::kKeep; i < copies.size(); ++i) marked.push_back(copies[i].path);
    DeleteOldSaves(marked);
}

} // namespace

void MobileSaveSystem::Save(const std::string& path, bool isClosing, const SaveSystem::SaveDone& done) {
    auto refuse = [&done](const std::string& why) {
        if (done) done({false, why});
    };
    if (!GameData::loadSucceeded || GameData::isLoading) return refuse("no load has succeeded yet");
    const engine::DateTime now = engine::Clock::UtcNow();
    GameData::lastSaveTime = now;
    auto record = std::make_shared<const EncryptPrefs>(EncryptPrefs::Snapshot());
    if (!record->finalHash) {
        ReportSaveFailure("the game's state lacks a list its digest needs");
        return refuse("the game's state lacks a list its digest needs");
    }
    // One writer for every save, in the order asked, so the newest file on disk is always the
    // newest state (a load trusts it); the prune after the write counts the new file among the five.
    const std::string folder = GameData::StoragePath;
    const bool loaded = GameData::loadSucceeded;
    engine::OrderedWorker::Run(
        [record, path, now, done, isClosing, folder, loaded, keep = NewerFormatFiles()]() -> std::function<void()> {
            int code = 0;
            std::string error;
            try {
                error = SaveToDisk(*record, path, now, code);
            } catch (const std::exception& e) {
                error = e.what();
            }
            // Said at once, from here: the result reaches the main thread a while later, and not at
            // all when the program is quitting.
            if (!error.empty()) engine::Debug::LogError("Save failed: " + error);
            SaveSystem::NoteLastWrite(error);
            try {
                if (!isClosing) PurgeOldSaves(folder, now, loaded, keep);
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("Pruning old saves failed: ") + e.what());  // the next save prunes again
            }
            return [done, error = std::move(error), code] {
                if (!error.empty()) SaveReports::Event("Error", {{"content", "MobileSaveSystem"}, {"type", "Save"}, {"error", error}});
                SaveSystem::SetWriteStatus(error.empty() ? SaveSystem::WriteStatus{} : StatusOf(error, code));
                if (done) done({error.empty(), error});
            };
        },
        [done](const std::string& error) {
            ReportSaveFailure(error);
            if (done) done({false, error});
        });
}

// ---- Loading ----

namespace {

// What the loading worker takes along.
struct LoadJob {
    std::string folder;
    engine::DateTime now;
    bool loadSucceeded = false;   // of a load before this one (the time-travel notice)
    int32_t validPurchases = 0;   // the live record, which the future-dated rule compares with
};

// A format after this build's: a version of dotted whole numbers past the newest this build
// knows. Any other unknown text is a damaged file's.
bool IsNewerFormat(const std::optional<std::string>& version) {
    if (!version || version->empty() || save_version::IndexOf(version) >= 0) return false;
    auto parts = [](std::string_view v) {
        std::vector<int64_t> out;
        for (size_t start = 0;;) {
            const size_t dot = std::min(v.find('.', start), v.size());
            const std::string_view part = v.substr(start, dot - start);
            if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string_view::npos) return std::vector<int64_t>{};
            out.push_back(std::stoll(std::string(part)));
            if (dot == v.size()) return out;
            start = dot + 1;
        }
    };
    const auto mine = parts(save_version::kAll.back()), theirs = parts(*version);
    return !theirs.empty() && std::lexicographical_compare(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

// The version a save file names, read without the record, which a newer format may not fit.
std::optional<std::string> PeekVersion(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node node = doc.child("Prefs").child("SaveVersion");
    if (!node) return std::nullopt;
    return std::string(node.child_value());
}

// The record of a save file, or nothing with the reason in `error` and, when the file names one,
// its version in `version`.
std::optional<EncryptPrefs> ReadRecord(const std::string& path, std::string& error,
                                       std::optional<std::string>* version = nullptr) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (fs::is_directory(status)) {
        error = "it is a folder, not a file";
        return std::nullopt;
    }
    if (!ec && !fs::is_regular_file(status)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    const auto text = engine::AtomicFile::Read(path);
    if (!text) {
        error = "it cannot be read";
        return std::nullopt;
    }
    std::vector<std::string> notes;
    auto record = EncryptPrefs::FromXml(*text, &error, &notes);
    SaveReports::Notes(NameOf(path), notes);
    if (version) *version = record ? record->SaveVersion : PeekVersion(*text);
    return record;
}

bool Attempted(const std::vector<std::string>& attempted, const std::string& path) {
    return std::find(attempted.begin(), attempted.end(), path) != attempted.end();
}

// The next file to try, newest first. A newest file from the future (a changed device clock)
// makes the newest file of the past compete with the oldest untried one by valid purchases.
std::optional<std::string> FindLatestFile(const LoadJob& job, const std::vector<std::string>& attempted) {
    const auto files = MobileSaveSystem::ListNewestFirst(job.folder, &MobileSaveSystem::IsSaveFileName, true);
    if (files.empty()) return std::nullopt;
    const bool futureDated = files.front().lastWrite > job.now;
    if (futureDated) {
        const MobileSaveSystem::FileEntry* a = nullptr;
        for (const auto& f : files)
            if (f.lastWrite < job.now && !Attempted(attempted, f.path)) {
                a = &f;
                break;
            }
        const MobileSaveSystem::FileEntry* b = nullptr;
        for (auto it = files.rbegin(); it != files.rend(); ++it)
            if (!Attempted(attempted, it->path)) {
                b = &*it;
                break;
            }
        if (a && b && a != b) {
            std::string errorA, errorB;
            const auto recordA = ReadRecord(a->path, errorA);
            const auto recordB = ReadRecord(b->path, errorB);
            if (recordA && recordB) {
                const int32_t live = job.validPurchases;
                const int32_t pa = recordA->validIAPsPurchased, pb = recordB->validIAPsPurchased;
                if (pb >= live) return pa < pb ? b->path : a->path;
                if (pa < live) return std::nullopt;
                return a->path;
            }
            if (!errorA.empty() || !errorB.empty())
                QueuePopup("Failure",
                           "Save File Error:\n0x808221\n" +
                               (errorA.empty() ? NameOf(b->path) + ": " + errorB : NameOf(a->path) + ": " + errorA),
                           true);
        }
    }
    for (const auto& f : files)
        if (!Attempted(attempted, f.path)) return f.path;
    if (futureDated && !job.loadSucceeded)
        QueuePopup("Time Traveler!", "Unfortunately your save\ndata did not travel back\nin time with you.", false);
    return std::nullopt;
}

// What the loader did with the files that did not load, for the player and the pruning.
struct LoadReport {
    size_t setAside = 0;                  // moved into the recovery folder
    std::vector<std::string> newer;       // of a newer format, left where they are
    std::string recoveryFolder;
};

// The player hears of files that did not load once the game has gone on without them.
void TellThePlayer(const LoadReport& report, std::optional<engine::DateTime> loadedSaveTime) {
    if (!loadedSaveTime) {
        if (report.setAside > 0)
            QueueTermPopup("UI_POPUP/SAVES_SET_ASIDE_TITLE", "UI_POPUP/SAVES_SET_ASIDE_BODY",
                           {{"FOLDER", report.recoveryFolder}});
        if (!report.newer.empty()) QueueTermPopup("UI_POPUP/SAVE_NEWER_TITLE", "UI_POPUP/SAVE_NEWER_NEW_GAME_BODY", {});
        return;
    }
    const std::string when = engine::text::FormatDateTime(loadedSaveTime->ToLocalTime(), "g");
    if (report.setAside > 0)
        QueueTermPopup("UI_POPUP/SAVE_DAMAGED_TITLE", "UI_POPUP/SAVE_DAMAGED_BODY",
                       {{"TIME", when}, {"FOLDER", report.recoveryFolder}});
    if (!report.newer.empty()) QueueTermPopup("UI_POPUP/SAVE_NEWER_TITLE", "UI_POPUP/SAVE_NEWER_BODY", {{"TIME", when}});
}

void LoadFromDisk(const LoadJob& job) {
    bool hasLoadingFailed = false;
    std::vector<std::string> attempted;
    std::vector<std::string> considered;
    LoadReport report;
    report.recoveryFolder = (fs::path(job.folder) / MobileSaveSystem::kRecoveryFolder).string();
    for (const auto& f : MobileSaveSystem::ListNewestFirst(job.folder, &MobileSaveSystem::IsSaveFileName, true))
        considered.push_back(f.path);
    // A file that fails goes to the recovery folder at once, where nothing prunes it and no later
    // load trips over it again; the log names it and says why.
    auto setAside = [&](const std::string& path, const std::string& reason) {
        const std::vector<std::string> one{path};
        const bool moved = MobileSaveSystem::MoveSavesInto(job.folder, report.recoveryFolder, &one) == 1;
        if (moved) ++report.setAside;
        engine::Debug::LogError("Save file " + NameOf(path) + " could not be loaded: " + reason +
                                (moved ? "; it was moved to " + report.recoveryFolder : "; it could not be moved aside"));
    };
    while (auto candidate = FindLatestFile(job, attempted)) {
        const std::string path = *candidate;
        attempted.push_back(path);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) continue;
        std::string error;
        std::optional<std::string> version;
        auto record = ReadRecord(path, error, &version);
        if (IsNewerFormat(version)) {
            // Its digest and members are of a build this one does not know: that build can still
            // read it, so it stays as it is, where that build looks.
            engine::Debug::LogWarning("Save file " + NameOf(path) + " was written by a newer version of the game (save format " +
                                      *version + "); it is kept as it is and an older save is tried");
            report.newer.push_back(path);
            continue;
        }
        const auto check = record ? EncryptPrefs::CheckForLoad(*record) : EncryptPrefs::LoadCheck::Incomplete;
        if (record && check == EncryptPrefs::LoadCheck::Incomplete) {
            error = "the record lacks a list its digest needs";
            record.reset();
        }
        if (!record) {
            setAside(path, error);
            if (!hasLoadingFailed)
                SaveReports::Event("Error", {{"content", "MobileSaveSystem"}, {"type", "Exception"},
                                             {"error", NameOf(path) + ": " + error}});
            hasLoadingFailed = true;
            continue;
        }
        if (check == EncryptPrefs::LoadCheck::DigestMismatch) {
            setAside(path, "it fails its digest check");
            SaveReports::Event("HashError", {{"content", "EncryptPrefs"}});
            continue;
        }
        const auto written = fs::last_write_time(path, ec);
        TellThePlayer(report, ec ? job.now : ToDateTime(written));
        auto loaded = std::make_shared<const EncryptPrefs>(std::move(*record));
        engine::MainThreadQueue::Enqueue([loaded, name = NameOf(path), newer = report.newer] {
            NewerFormatFiles() = newer;
            GameData::isLoading = false;
            engine::Debug::Log("Loaded save " + name + ": " + engine::text::FormatN0(loaded->currentPicks) + " picks, " +
                               engine::text::FormatN0(loaded->totalBlocks) + " blocks collected");
            GameData::LoadData(*loaded, false);
        });
        return;
    }
    // Saves that exist but could not be used go to the recovery folder, each under a name of its
    // own, before a new game can write beside them. Only the files the load looked at go: a save
    // written while the load ran (the fresh game of a reset) is nobody's failure. Files of a newer
    // format stay for their own build.
    considered.insert(considered.end(), attempted.begin(), attempted.end());
    std::erase_if(considered, [&report](const std::string& path) {
        return std::find(report.newer.begin(), report.newer.end(), path) != report.newer.end();
    });
    const size_t moved = MobileSaveSystem::MoveSavesInto(job.folder, report.recoveryFolder, &considered);
    report.setAside += moved;
    if (report.setAside > 0) {
        engine::Debug::LogError("No save file could be loaded; " + std::to_string(report.setAside) + " moved to " +
                                report.recoveryFolder + " and a new game starts");
        SaveReports::Event("Error", {{"content", "MobileSaveSystem"}, {"type", "Recovery"},
                                     {"error", std::to_string(report.setAside) + " save files set aside"}});
    }
    // Queued behind the start of play's own save-error notice, which would otherwise be closed
    // before the player could read it.
    TellThePlayer(report, std::nullopt);
    engine::MainThreadQueue::Enqueue([hasLoadingFailed, newer = report.newer] {
        NewerFormatFiles() = newer;
        if (hasLoadingFailed) GameData::loadExceptionOccured = true;
        GameData::loadSucceeded = true;
        GameData::isLoading = false;
        SaveSystem::LoadCompleted();
    });
}

} // namespace

void MobileSaveSystem::Load() {
    // Every save asked in an earlier frame is on disk, as when each frame waited for the writes;
    // one asked in this very frame (a reset's fresh save) may still be on its way.
    engine::OrderedWorker::WaitForJobs(engine::Time::frameCount);
    const LoadJob job{GameData::StoragePath, engine::Clock::UtcNow(), GameData::loadSucceeded,
                      RecordsController::GetIntRecord(Record::IAPsPurchasedValid)};
    ThreadController::QueueThread([job] { LoadFromDisk(job); },
                                  [](const std::string& error) {
                                      // The game goes on, but nothing is saved over the files that
                                      // could not be read.
                                      engine::Debug::LogError("The load failed: " + error);
                                      GameData::isLoading = false;
                                      GameData::loadSucceeded = false;
                                      SaveSystem::LoadCompleted();
                                  });
}

// ---- Reset ----

void MobileSaveSystem::ResetForTests() { NewerFormatFiles().clear(); }

void MobileSaveSystem::ResetGame() {
    engine::OrderedWorker::WaitForJobs();  // no save asked before the reset appears after it
    for (const auto& f : ListNewestFirst(engine::Application::PersistentDataPath(), &IsSaveFileName)) {
        std::error_code ec;
        if (!fs::remove(f.path, ec) && ec) engine::Debug::LogError("Could not delete " + f.path + ": " + ec.message());
    }
}
