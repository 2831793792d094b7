#pragma once
// One program per data folder: the lock is an exclusive advisory lock on a file in the folder,
// held for as long as the object lives and let go by the system when the process ends (also when
// it is killed), so a crash never leaves the folder locked. A folder deleted under the running
// program loses its lock file with it: every write into the folder asks MayWrite first, which
// takes the lock again as the folder is made again, and refuses the folder for the rest of the
// run once another program holds it.
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "tunnelwight.lock";

    // Takes the lock of `folder` (making the folder when missing). Nothing, with `error`, when
    // another process holds it or the lock file cannot be made.
    static std::unique_ptr<DataFolderLock> Acquire(const std::string& folder, std::string* error = nullptr);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether this process may write `path` now: always outside the folders it holds; inside one
    // while its lock file is the one this lock holds. When the lock file has gone (the folder was
    // deleted, or the file alone) the folder is made again and locked again; when another process
    // holds it by then, false with `error` (and `errorCode` EWOULDBLOCK), now and for the rest of
    // the run, so this program never writes beside the one that took the folder. Any thread.
    static bool MayWrite(const std::string& path, std::string* error = nullptr, int* errorCode = nullptr);

private:
    DataFolderLock(std::string folder, int fd);
    // Under the registry's mutex: true while the lock holds or once it is taken again.
    bool Hold(std::string* error, int* errorCode, bool* retaken);

    std::string folder_;  // as given, for messages
    std::string normal_;  // absolute and normal, to match paths against
    int fd_;
    bool lost_ = false;  // another process took the folder
};

} // namespace engine
