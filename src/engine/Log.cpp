/*
 * Takes log entries from any thread and passes each one to an in-memory list, the optional log
 * file and stderr. The three logging calls all meet in Write, which holds one mutex throughout, so
 * entries keep the same order in every place. The open file, its path and its byte count sit in
 * the same locked state. That mutex is not recursive, so nothing may log while holding it.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr size_t kMaxCaptured = 4096;
// The fields from file to fileFull describe one open file; OpenLogFile sets them together under
// the lock.
struct LogState {
    std::mutex mutex;
    std::vector<LogEntry> entries;
    bool quiet = false;
    std::FILE* file = nullptr;
    std::string filePath;
    size_t fileBytes = 0;
    size_t fileLimit = 0;
    bool fileFull = false;
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& TheLog() {
    static LogState s;
    return s;
}

// Caller holds the lock.
void ToFile(LogState& s, const char* prefix, const std::string& message) {
    if (!s.file || s.fileFull) return;
    // The 1 is the newline: "[error] " plus "hello" counts 8 + 5 + 1 = 14 bytes. An entry that
    // lands exactly on the limit is still written.
    const size_t bytes = std::char_traits<char>::length(prefix) + message.size() + 1;
    if (s.fileBytes + bytes > s.fileLimit) {
        // Bounded, so a run that logs without end cannot fill the disk.
        std::fputs("[log] the rest of this run's log was left out: the file reached its size limit\n", s.file);
        // Latched, so a later, shorter entry that would still fit is left out too and the notice
        // appears once.
        s.fileFull = true;
    } else {
        std::fprintf(s.file, "%s%s\n", prefix, message.c_str());
        s.fileBytes += bytes;
    }
    // Flushed at once: the lines before a crash are the ones that matter.
    std::fflush(s.file);
}

void Write(LogType type, const std::string& message) {
    auto& s = TheLog();
    std::lock_guard lock(s.mutex);
    // Dropping the oldest half at once spares shifting the list on every entry: at 4096 entries
    // 2048 go, and the new one makes 2049.
    if (s.entries.size() >= kMaxCaptured) s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxCaptured / 2);
    s.entries.push_back({type, message});
    const char* prefix = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warning] " : "";
    ToFile(s, prefix, message);
    // Quiet silences stderr only; the list and the file already have the entry.
    if (s.quiet) return;
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

std::string RunFile(const fs::path& folder, int run) {
    return (folder / (run == 0 ? std::string(Debug::kLogFileName) : "tunnelwight." + std::to_string(run) + ".log")).string();
}

} // namespace

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }

void Debug::SetQuiet(bool quiet) {
    std::lock_guard lock(TheLog().mutex);
    TheLog().quiet = quiet;
}

std::vector<LogEntry> Debug::Captured() {
    std::lock_guard lock(TheLog().mutex);
    return TheLog().entries;
}

bool Debug::Contains(const std::string& fragment) {
    std::lock_guard lock(TheLog().mutex);
    for (auto& e : TheLog().entries)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::ClearCaptured() {
    std::lock_guard lock(TheLog().mutex);
    TheLog().entries.clear();
}

bool Debug::OpenLogFile(const std::string& folder, size_t maxBytes, int keepRuns) {
    // The current file must be closed before it is renamed below.
    CloseLogFile();
    const fs::path dir(folder);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The earlier runs move up one place; the oldest kept one is replaced.
    for (int run = std::max(1, keepRuns) - 1; run >= 1; --run) {
        // Runs are moved from the oldest down, so no file is overwritten before it has moved: with
        // keepRuns 5 the order is 3 to 4, 2 to 3, 1 to 2, 0 to 1. Errors land in ec and do not
        // stop the opening.
        if (!fs::exists(RunFile(dir, run - 1), ec)) continue;
        fs::rename(RunFile(dir, run - 1), RunFile(dir, run), ec);
    }
    if (keepRuns <= 1) fs::remove(RunFile(dir, 0), ec);
    const std::string path = RunFile(dir, 0);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        // Logged before the lock is taken, since Write locks the same mutex.
        LogError("Cannot write the log file " + path + "; the log goes on without it");
        return false;
    }
    auto& s = TheLog();
    std::lock_guard lock(s.mutex);
    s.file = file;
    s.filePath = path;
    s.fileBytes = 0;
    s.fileLimit = maxBytes;
    s.fileFull = false;
    return true;
}

void Debug::CloseLogFile() {
    auto& s = TheLog();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.filePath.clear();
}

std::string Debug::LogFilePath() {
    std::lock_guard lock(TheLog().mutex);
    return TheLog().filePath;
}

} // namespace engine
