#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
constexpr size_t kMaxCaptured = 4096;
struct LogState {
    std::mutex mutex;
    std::vector<LogEntry> entries;
    bool quiet = false;
};
LogState& S() {
    static LogState s;
    return s;
}
void Write(LogType type, const std::string& message) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.entries.size() >= kMaxCaptured) s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxCaptured / 2);
    s.entries.push_back({type, message});
    if (s.quiet) return;
    const char* prefix = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warning] " : "";
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}
} // namespace

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }

void Debug::SetQuiet(bool quiet) {
    std::lock_guard lock(S().mutex);
    S().quiet = quiet;
}

std::vector<LogEntry> Debug::Captured() {
    std::lock_guard lock(S().mutex);
    return S().entries;
}

bool Debug::Contains(const std::string& fragment) {
    std::lock_guard lock(S().mutex);
    for (auto& e : S().entries)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::ClearCaptured() {
    std::lock_guard lock(S().mutex);
    S().entries.clear();
}

} // namespace engine
