/*
 * Claims a folder by holding an flock on a file inside it, and checks that claim again before
 * writes. Acquire opens and locks the file, then enters the object in a process-wide list;
 * MayWrite finds the entry whose folder contains the path and lets Hold confirm or retake the
 * lock. One mutex guards the list and the changing state of the listed locks.
 */
#include "engine/DataFolderLock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The locks this process holds (one in the program; tests may hold several).
std::mutex g_locksMutex;
// Pointers here are not owned. The destructor takes its own entry out, and callers must hold
// g_locksMutex.
std::vector<DataFolderLock*>& HeldLocks() {
    static std::vector<DataFolderLock*> locks;
    return locks;
}

// Works on the text of the path, so the target need not exist yet.
std::string NormalPath(const std::string& path) {
    std::error_code ec;
    return fs::absolute(path, ec).lexically_normal().string();
}

std::string InUse(const std::string& folder) { return "the data folder " + folder + " is in use by another running game"; }

// The lock file's descriptor with the lock taken, or -1 with `error` and the system's number.
int LockFileOf(const std::string& folder, std::string* error, int* errorCode) {
    // A failure to create the folder is not reported here; the open below then fails and gives the
    // reason.
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = (fs::path(folder) / DataFolderLock::kFileName).string();
    // O_CLOEXEC keeps programs started by this one from inheriting the descriptor, which would
    // keep the lock alive after this process ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int why = errno;
        if (error) *error = "cannot make the lock file " + path + ": " + std::strerror(why);
        if (errorCode) *errorCode = why;
        return -1;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (error) *error = why == EWOULDBLOCK ? InUse(folder) : "cannot lock the data folder " + folder + ": " + std::strerror(why);
        if (errorCode) *errorCode = why;
        return -1;
    }
    return fd;
}

} // namespace

DataFolderLock::DataFolderLock(std::string folder, int fd) : folder_(std::move(folder)), normal_(NormalPath(folder_)), fd_(fd) {}

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    const int fd = LockFileOf(folder, error, nullptr);
    if (fd < 0) return nullptr;
    std::unique_ptr<DataFolderLock> lock(new DataFolderLock(folder, fd));
    std::lock_guard guard(g_locksMutex);
    HeldLocks().push_back(lock.get());
    return lock;
}

DataFolderLock::~DataFolderLock() {
    // The entry leaves the list under the mutex before the descriptor closes, so MayWrite cannot
    // meet a half-destroyed lock.
    std::lock_guard guard(g_locksMutex);
    auto& locks = HeldLocks();
    locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
    ::close(fd_);
}

bool DataFolderLock::Hold(std::string* error, int* errorCode, bool* retaken) {
    if (!lost_) {
        // The file at the lock's name is still the one locked: the folder is this program's.
        struct stat named {}, held {};
        // Device and inode are compared because a deleted file stays locked through its open
        // descriptor while a new file with the same name is a different one.
        const std::string path = (fs::path(folder_) / kFileName).string();
        if (::stat(path.c_str(), &named) == 0 && ::fstat(fd_, &held) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            return true;
        int code = 0;
        const int fd = LockFileOf(folder_, error, &code);
        if (fd >= 0) {
            ::close(fd_);
            // The old descriptor is given up only once the new lock is held; a failed attempt
            // leaves fd_ as it was.
            fd_ = fd;
            *retaken = true;
            return true;
        }
        if (errorCode) *errorCode = code;
        // Other errors leave lost_ false, so a passing fault such as a full disk does not give the
        // folder up.
        if (code != EWOULDBLOCK) return false;  // asked again at the next write
        // Another game took the folder while it was gone: it is that game's for good, whatever
        // it does later, so that neither undoes the other's saves.
        lost_ = true;
    }
    if (error) *error = InUse(folder_);
    if (errorCode) *errorCode = EWOULDBLOCK;
    return false;
}

bool DataFolderLock::MayWrite(const std::string& path, std::string* error, int* errorCode) {
    std::string retakenFolder;
    bool ok = true;
    {
        std::lock_guard guard(g_locksMutex);
        if (HeldLocks().empty()) return true;
        const std::string target = NormalPath(path);
        for (DataFolderLock* lock : HeldLocks()) {
            const std::string& folder = lock->normal_;
            // A matching prefix is not enough: with /a/save held, /a/save2/x is outside because
            // the next character is not a slash.
            if (target.compare(0, folder.size(), folder) != 0 || (target.size() > folder.size() && target[folder.size()] != '/'))
                continue;
            int code = 0;
            bool retaken = false;
            ok = lock->Hold(error, &code, &retaken);
            if (errorCode) *errorCode = code;
            if (retaken) retakenFolder = lock->folder_;
            break;
        }
    }
    // Logged after the mutex is released, since a log that writes a file and asks MayWrite would
    // otherwise lock it twice.
    if (!retakenFolder.empty())
        Debug::LogWarning("The data folder " + retakenFolder + " went away while the game ran; it is made again and held by this game");
    return ok;
}

} // namespace engine
