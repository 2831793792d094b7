/*
 * Reports system facts from uname and hands out a random id that stays with the installation. An
 * id request goes through a cache, then the id file, and generates a new id when neither holds a
 * valid one. The path is worked out on each request, so a changed data folder leads to that
 * folder's own id.
 */
#include "engine/Device.h"

#include <sys/utsname.h>

#include <filesystem>
#include <mutex>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {
namespace {

constexpr const char* kIdFile = "device-id";
constexpr size_t kIdLength = 32;

struct IdCache {
    std::mutex mutex;
    std::string path;  // the file the id belongs to
    std::string id;
};

IdCache& Cache() {
    static IdCache cache;
    return cache;
}

bool IsValidId(const std::string& text) {
    if (text.size() != kIdLength) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Each 32-bit word gives eight digits, lowest four bits first (0x1F starts "f1"), so four words
// fill an id.
std::string NewId() {
    static const char* kHex = "0123456789abcdef";
    std::string id;
    while (id.size() < kIdLength) {
        uint32_t value = Random::EntropyWord();
        for (int i = 0; i < 8 && id.size() < kIdLength; ++i, value >>= 4) id.push_back(kHex[value & 0xF]);
    }
    return id;
}

// Stored ids end in a newline, which would make 33 characters and fail the length check. Text of
// blanks alone comes back empty.
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string Device::graphicsDeviceName = "Null Device";

std::string Device::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release;
}

std::string Device::deviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    return u.machine;
}
bool Device::supportsGyroscope = false;
bool Device::supportsAccelerometer = false;

std::string Device::UniqueIdentifier() {
    IdCache& cache = Cache();
    // Held through the file read and write, so two threads asking first cannot generate different
    // ids.
    std::lock_guard lock(cache.mutex);
    const std::string path = (std::filesystem::path(Application::PersistentDataPath()) / kIdFile).string();
    if (cache.path == path && !cache.id.empty()) return cache.id;

    std::optional<std::string> stored = AtomicFile::Read(path);
    if (stored) {
        std::string id = Trimmed(*stored);
        if (IsValidId(id)) {
            cache.path = path;
            cache.id = id;
            return id;
        }
        // Keep what was there: the id is the backend identity of this installation.
        std::string error;
        // Must precede the write below, which targets the same path.
        auto aside = AtomicFile::SetAside(path, false, &error);
        Debug::LogError("Device id: " + path + " is damaged; a new id replaces it" +
                        (aside ? " (the old file was kept as " + *aside + ")" : " (it could not be set aside: " + error + ")"));
    }
    std::string id = NewId();
    std::string error;
    if (!AtomicFile::Write(path, id + "\n", &error))
        Debug::LogError("Device id: " + error + "; the id holds for this run only");
    // Cached even after a failed write, so later calls in this run agree.
    cache.path = path;
    cache.id = id;
    return id;
}

// Leaves graphicsDeviceName and the id file as they are.
void Device::ResetForTests() {
    supportsGyroscope = supportsAccelerometer = false;
    IdCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.path.clear();
    cache.id.clear();
}

} // namespace engine
