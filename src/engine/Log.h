#pragma once
// The engine's log: messages, warnings and errors go to stderr and to any capturing sink (tests
// read what a step logged).
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
};

class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    // Quiet mode: nothing is printed (entries are still captured).
    static void SetQuiet(bool quiet);
    // Captured entries since the last Clear; capturing is always on and bounded.
    static std::vector<LogEntry> Captured();
    static bool Contains(const std::string& fragment);
    static void ClearCaptured();
};

} // namespace engine
