#pragma once
// The engine's log: messages, warnings and errors go to stderr, to the log file once the program
// opens one, and to a capturing sink (tests read what a step logged).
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

    // From now on every entry also goes to <folder>/tunnelwight.log. The files of the last
    // keepRuns - 1 runs are kept as tunnelwight.1.log (the previous run) and up; older ones go.
    // A run writes at most maxBytes, then one line saying the rest was left out. False (with the
    // reason logged) when the file cannot be opened; the log then goes on without it.
    static constexpr const char* kLogFileName = "tunnelwight.log";
    static bool OpenLogFile(const std::string& folder, size_t maxBytes = 4u << 20, int keepRuns = 5);
    static void CloseLogFile();
    // The open log file's path, "" when there is none.
    static std::string LogFilePath();
};

} // namespace engine
