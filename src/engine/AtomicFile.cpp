#include "engine/AtomicFile.h"

#include <cerrno>
#include <condition_variable>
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

bool AtomicFile::Write(const std::string& path, const std::string& contents, std::string* error, Access access) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    WriterTurn turn(fs::absolute(target, ec).lexically_normal().string());

    // A name of its own: a second writer of the same target never truncates or renames this one.
    std::string temp = path + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot create a temporary file beside " + path;
        return false;
    }
    // The mode is set before any byte is written, so the contents are never readable by others.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        if (error) *error = "cannot write " + temp;
        fs::remove(temp, ec);
        return false;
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
