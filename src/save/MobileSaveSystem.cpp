// The save files: writing, pruning, loading and the recovery folder. Workers never touch the live
// game: each gets a copy of what it needs when it starts (the folder, the current time, the flags,
// the live purchase count) and hands results, reports and popups back through the main-thread
// queue. Only files named as saves are ever listed, so nothing else in the folder is deleted.
//
// Sections: helpers, saving, pruning, loading, reset.
#include "save/MobileSaveSystem.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/DeferredDispatcher.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/OrderedWorker.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveReports.h"
#include "save/SaveSystem.h"
#include "save/SaveVersion.h"
#include "state/GameData.h"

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
    auto files = ListNewestFirst(folder, &IsSaveFileName);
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
                                                                           bool (*accept)(const std::string&)) {
    std::vector<FileEntry> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !accept(it->path().filename().string())) continue;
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

// The error, or empty once the file is written. The caller reports a failure.
std::string SaveToDisk(const EncryptPrefs& record, const std::string& folder, engine::DateTime now) {
    std::string error;
    const auto xml = record.ToXml(&error);
    if (!xml) return "the record cannot be written: " + error;
    const std::string path = (fs::path(folder) / MobileSaveSystem::SaveFileName(now)).string();
    // A save carries the account's ids, which log in to it: readable by the player alone.
    if (engine::AtomicFile::Write(path, *xml, &error, engine::AtomicFile::Access::OwnerOnly)) return {};
    return error.empty() ? "the file could not be written" : error;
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

void PurgeOldSaves(const std::string& folder, engine::DateTime now, bool loadSucceeded) {
    if (!loadSucceeded) return;
    const auto files = MobileSaveSystem::ListNewestFirst(folder, &MobileSaveSystem::IsSaveFileName);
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
        [record, path, now, done, isClosing, folder, loaded]() -> std::function<void()> {
            std::string error = SaveToDisk(*record, path, now);
            if (!isClosing) PurgeOldSaves(folder, now, loaded);
            return [done, error = std::move(error)] {
                if (!error.empty()) ReportSaveFailure(error);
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

std::optional<EncryptPrefs> ReadRecord(const std::string& path, std::string& error) {
    const auto text = engine::AtomicFile::Read(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<std::string> notes;
    auto record = EncryptPrefs::FromXml(*text, &error, &notes);
    SaveReports::Notes(NameOf(path), notes);
    if (!record) error = NameOf(path) + ": " + error;
    return record;
}

bool Attempted(const std::vector<std::string>& attempted, const std::string& path) {
    return std::find(attempted.begin(), attempted.end(), path) != attempted.end();
}

// The next file to try, newest first. A newest file from the future (a changed device clock)
// makes the newest file of the past compete with the oldest untried one by valid purchases.
std::optional<std::string> FindLatestFile(const LoadJob& job, const std::vector<std::string>& attempted) {
    const auto files = MobileSaveSystem::ListNewestFirst(job.folder, &MobileSaveSystem::IsSaveFileName);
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
                QueuePopup("Failure", "Save File Error:\n0x808221\n" + (errorA.empty() ? errorB : errorA), true);
        }
    }
    for (const auto& f : files)
        if (!Attempted(attempted, f.path)) return f.path;
    if (futureDated && !job.loadSucceeded)
        QueuePopup("Time Traveler!", "Unfortunately your save\ndata did not travel back\nin time with you.", false);
    return std::nullopt;
}

// Saves that exist but could not be used go to the recovery folder, each under a name of its own,
// before a new game can write beside them; pruning never looks there. Only the files the load
// looked at go: a save written while the load ran (the fresh game of a reset) is nobody's failure.
void MoveToRecovery(const std::string& folder, const std::vector<std::string>& considered) {
    const fs::path recovery = fs::path(folder) / MobileSaveSystem::kRecoveryFolder;
    const size_t moved = MobileSaveSystem::MoveSavesInto(folder, recovery.string(), &considered);
    if (moved == 0) return;
    engine::Debug::LogError("No save file could be loaded; " + std::to_string(moved) + " moved to " + recovery.string() +
                            " and a new game starts");
    SaveReports::Event("Error", {{"content", "MobileSaveSystem"}, {"type", "Recovery"},
                                 {"error", std::to_string(moved) + " save files set aside"}});
    // Queued behind the start of play's own save-error notice, which would otherwise be closed
    // before the player could read it.
    QueuePopup("Saves set aside",
               "None of your saves could be read,\nso a new game has started.\nThey were kept in the folder\n" +
                   recovery.string(),
               false);
}

void LoadFromDisk(const LoadJob& job) {
    bool hasLoadingFailed = false;
    std::vector<std::string> attempted;
    std::vector<std::string> considered;
    for (const auto& f : MobileSaveSystem::ListNewestFirst(job.folder, &MobileSaveSystem::IsSaveFileName))
        considered.push_back(f.path);
    while (auto candidate = FindLatestFile(job, attempted)) {
        const std::string path = *candidate;
        attempted.push_back(path);
        std::error_code ec;
        if (!fs::exists(path, ec)) continue;
        std::string error;
        auto record = ReadRecord(path, error);
        const auto check = record ? EncryptPrefs::CheckForLoad(*record) : EncryptPrefs::LoadCheck::Incomplete;
        if (record && check == EncryptPrefs::LoadCheck::Incomplete) {
            error = NameOf(path) + ": the record lacks a list its digest needs";
            record.reset();
        }
        if (!record) {
            engine::Debug::LogWarning("Save file skipped: " + error);
            if (!hasLoadingFailed)
                SaveReports::Event("Error", {{"content", "MobileSaveSystem"}, {"type", "Exception"}, {"error", error}});
            hasLoadingFailed = true;
            continue;
        }
        if (check == EncryptPrefs::LoadCheck::DigestMismatch) {
            engine::Debug::LogWarning("Save file skipped: " + NameOf(path) + " fails its digest check");
            SaveReports::Event("HashError", {{"content", "EncryptPrefs"}});
            continue;
        }
        auto loaded = std::make_shared<const EncryptPrefs>(std::move(*record));
        engine::MainThreadQueue::Enqueue([loaded, name = NameOf(path)] {
            GameData::isLoading = false;
            engine::Debug::Log("Loaded save " + name + ": " + engine::text::FormatN0(loaded->currentPicks) + " picks, " +
                               engine::text::FormatN0(loaded->totalBlocks) + " blocks collected");
            GameData::LoadData(*loaded, false);
        });
        return;
    }
    considered.insert(considered.end(), attempted.begin(), attempted.end());
    MoveToRecovery(job.folder, considered);
    engine::MainThreadQueue::Enqueue([hasLoadingFailed] {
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

void MobileSaveSystem::ResetGame() {
    engine::OrderedWorker::WaitForJobs();  // no save asked before the reset appears after it
    for (const auto& f : ListNewestFirst(engine::Application::PersistentDataPath(), &IsSaveFileName)) {
        std::error_code ec;
        if (!fs::remove(f.path, ec) && ec) engine::Debug::LogError("Could not delete " + f.path + ": " + ec.message());
    }
}
