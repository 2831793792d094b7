#pragma once
// The save files on the device. Every save writes a new file, "tw<file time>.xml", through the
// engine's atomic writer on a worker thread (a failed write is logged at once and sets the save
// hub's write status); old files are pruned in the background once ten or more exist; a load
// takes the newest file that reads and passes its digest, falling back to older ones. A file that
// fails is moved into the "recovery" folder of the data folder at once and the player is told
// which save the game went back to; a file of a newer version's format stays where it is, out of
// the pruning. When files exist but none loads, a new game starts and the player is told.
//
// Reached through the save hub's events (SaveSystem::Init binds them). Main thread only; the
// workers get copies of what they need and hand every result back through the main-thread queue.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "save/SaveSystem.h"

class MobileSaveSystem {
public:
    static constexpr int kPruneFrom = 10;  // files before a save prunes
    static constexpr int kKeep = 5;        // newest files a prune keeps
    static constexpr const char* kRecoveryFolder = "recovery";

    // Snapshot now, write on a worker; unless closing, prune on another. Nothing before a load
    // has succeeded or while one runs. `done` (may be empty) hears on the main thread how the
    // write ended, a refusal at once.
    static void Save(const std::string& path, bool isClosing, const std::function<void(const SaveSystem::SaveOutcome&)>& done);
    // Loads the newest valid file of GameData::StoragePath on a worker.
    static void Load();
    // Deletes every save file of the persistent data folder, at once.
    static void ResetGame();

    // ---- File names (also what pruning and loading look for: nothing else is ever deleted) ----
    static std::string SaveFileName(engine::DateTime utcNow);       // "tw" + file time + ".xml"
    static std::string RecoveryCopyName(engine::DateTime utcNow);   // "recoveryt-" + file time + ".xml"
    static bool IsSaveFileName(const std::string& name);            // tw<digits>.xml
    static bool IsRecoveryCopyName(const std::string& name);        // recoveryt-<digits>.xml
    // The temporary file of a save's write that never finished (its process was killed):
    // tw<digits>.xml. and six letters or digits.
    static bool IsWriterLeftoverName(const std::string& name);
    // Deletes those of `folder`; only while no save of this program can be under way.
    static void RemoveWriterLeftovers(const std::string& folder);
    // Moves the save files of `folder` into `target` (made when missing), each under a name of its
    // own there, so no earlier one is replaced; gives how many moved. With `only`, just the files
    // of that list move. Whatever else stands under a save's name (a folder) moves too.
    static size_t MoveSavesInto(const std::string& folder, const std::string& target,
                                const std::vector<std::string>* only = nullptr);

    // A file of a folder with its last write time (UTC), as the loader and the pruning order them.
    struct FileEntry {
        std::string path;
        engine::DateTime lastWrite;
    };
    // The files of `folder` whose names pass `accept`, newest first; with `alsoNonFiles`, folders
    // and other entries of such a name too (the loader reports them).
    static std::vector<FileEntry> ListNewestFirst(const std::string& folder, bool (*accept)(const std::string&),
                                                  bool alsoNonFiles = false);

    // Forgets the newer version's files the last load kept aside.
    static void ResetForTests();
};
