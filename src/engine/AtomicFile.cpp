#include "engine/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

bool AtomicFile::Write(const std::string& path, const std::string& contents, std::string* error) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot create " + temp;
        return false;
    }
    size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    bool ok = written == contents.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        if (error) *error = "cannot write " + temp;
        fs::remove(temp, ec);
    }
    return ok;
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
