#pragma once
// One program per data folder: the lock is an exclusive advisory lock on a file in the folder,
// held for as long as the object lives and let go by the system when the process ends (also when
// it is killed), so a crash never leaves the folder locked.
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

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace engine
