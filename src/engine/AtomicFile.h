#pragma once
// Whole-file reads and writes for small files that must never be left half-written: a write goes
// to a temporary file of its own beside the target, is flushed to disk, renamed over the target,
// and the folder is flushed so the new name survives a power cut. Writes of one path from any
// number of threads go through one writer for that path, one after the other in the order they
// arrived, so each leaves the whole of its contents and none undoes another's half-way.
#include <optional>
#include <string>

namespace engine {

class AtomicFile {
public:
    // Who may read the file: everyone, or only its owner (files that hold a login, such as saves
    // and settings carrying the account's ids).
    enum class Access { Everyone, OwnerOnly };

    // Writes `contents` to `path` (creating missing folders). On failure the old file is untouched,
    // no temporary file is left, `error` (when given) says what went wrong with the system's reason
    // and `errorCode` gets the system's error number (0 when there is none). Safe from any thread.
    static bool Write(const std::string& path, const std::string& contents, std::string* error = nullptr,
                      Access access = Access::Everyone, int* errorCode = nullptr);
    // The whole file, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // Moves (or with `keepOriginal` copies) a damaged file to the first free name among
    // "<path>.bad", "<path>.1.bad", "<path>.2.bad", ... so that no earlier copy is replaced.
    // Gives the new name, or nothing (with `error`) when that failed.
    static std::optional<std::string> SetAside(const std::string& path, bool keepOriginal, std::string* error = nullptr);

    // Tests only: writes into `folder` (or below it) fail as the system fails them with `error`.
    // A full disk (ENOSPC, EDQUOT) or an I/O error fails while writing the temporary file; any
    // other error (EROFS, EACCES) when creating it. Nothing stops root from writing into a folder
    // without write permission, so this is how the tests reach those failures.
    struct Fault {
        std::string folder;
        int error = 0;
    };
    static void SetFaultForTests(std::optional<Fault> fault);
};

} // namespace engine
