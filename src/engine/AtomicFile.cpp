#include "engine/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/DataFolderLock.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// One writer per path: callers take a ticket and write when it comes up, so writes of one path
// are applied in the order they arrived. Entries go when their last caller leaves.
struct PathWriter {
    std::mutex mutex;
    std::condition_variable turn;
    uint64_t nextTicket = 0;
    uint64_t serving = 0;
    int users = 0;  // guarded by the registry's mutex
};

struct Writers {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<PathWriter>> byPath;
};

Writers& TheWriters() {
    static Writers w;
    return w;
}

class WriterTurn {
public:
    explicit WriterTurn(const std::string& key) : key_(key) {
        auto& w = TheWriters();
        {
            std::lock_guard lock(w.mutex);
            auto& slot = w.byPath[key_];
            if (!slot) slot = std::make_shared<PathWriter>();
            writer_ = slot;
            ++writer_->users;
        }
        lock_ = std::unique_lock(writer_->mutex);
        const uint64_t ticket = writer_->nextTicket++;
        writer_->turn.wait(lock_, [&] { return writer_->serving == ticket; });
    }
    ~WriterTurn() {
        ++writer_->serving;
        lock_.unlock();
        writer_->turn.notify_all();
        auto& w = TheWriters();
        std::lock_guard lock(w.mutex);
        if (--writer_->users == 0) w.byPath.erase(key_);
    }
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;

private:
    std::string key_;
    std::shared_ptr<PathWriter> writer_;
    std::unique_lock<std::mutex> lock_;
};

// The injected failure, if any, and whether it strikes a write of `target`.
std::mutex g_faultMutex;
std::optional<AtomicFile::Fault> g_fault;

int InjectedFault(const fs::path& target, bool writing) {
    std::lock_guard lock(g_faultMutex);
    if (!g_fault) return 0;
    const bool atWrite = g_fault->error == ENOSPC || g_fault->error == EDQUOT || g_fault->error == EIO;
    if (atWrite != writing) return 0;
    std::error_code ec;
    const auto folder = fs::absolute(g_fault->folder, ec).lexically_normal();
    const auto dir = fs::absolute(target.parent_path(), ec).lexically_normal();
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), dir.begin(), dir.end());
    return end == folder.end() ? g_fault->error : 0;
}

std::string Reason(int error) { return error ? std::strerror(error) : "unknown error"; }

bool WriteAll(int fd, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// A rename is only durable once the folder holding the name is on disk too.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

bool AtomicFile::Write(const std::string& path, const std::string& contents, std::string* error, Access access,
                       int* errorCode) {
    if (errorCode) *errorCode = 0;
    // A data folder deleted under the game is made again only once it is this game's again.
    if (std::string why; !DataFolderLock::MayWrite(path, &why, errorCode)) {
        if (error) *error = why;
        return false;
    }
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    WriterTurn turn(fs::absolute(target, ec).lexically_normal().string());
    auto fail = [&](const std::string& what, int code) {
        if (error) *error = what + ": " + Reason(code);
        if (errorCode) *errorCode = code;
        return false;
    };

    // A name of its own: a second writer of the same target never truncates or renames this one.
    std::string temp = path + ".XXXXXX";
    int fd = -1;
    if (const int injected = InjectedFault(target, false)) errno = injected;
    else fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create a temporary file beside " + path, errno);
    // The mode is set before any byte is written, so the contents are never readable by others.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
    int code = 0;
    bool ok = ::fchmod(fd, mode) == 0;
    if (ok && (code = InjectedFault(target, true)) != 0) ok = false;
    else if (ok) ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok && code == 0) code = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return fail("cannot write " + temp, code);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        code = ec.value();
        fs::remove(temp, ec);
        return fail("cannot put " + path + " in place", code);
    }
    // The new contents are in place either way; only their survival of a power cut is in doubt.
    if (!SyncFolder(target.parent_path())) Debug::LogWarning("Cannot flush the folder of " + path);
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

void AtomicFile::SetFaultForTests(std::optional<Fault> fault) {
    std::lock_guard lock(g_faultMutex);
    g_fault = std::move(fault);
}

std::optional<std::string> AtomicFile::SetAside(const std::string& path, bool keepOriginal, std::string* error) {
    std::error_code ec;
    std::string aside = path + ".bad";
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path + "." + std::to_string(n) + ".bad";
    if (keepOriginal) fs::copy_file(path, aside, ec);
    else fs::rename(path, aside, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return aside;
}

} // namespace engine
