/*
 * Raises save analytics as Reported, queued or in place, and sends reader notes straight to the
 * log.
 */
#include "save/SaveReports.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

void SaveReports::Event(const std::string& name, const platform::AnalyticsParams& parameters) {
    // The lambda captures copies, since the caller's arguments may be gone when the queue runs.
    engine::MainThreadQueue::Enqueue([name, parameters] { Reported.Invoke(name, parameters); });
}

void SaveReports::Now(const std::string& name, const platform::AnalyticsParams& parameters) {
    Reported.Invoke(name, parameters);
}

void SaveReports::Notes(const std::string& source, const std::vector<std::string>& notes) {
    for (const auto& note : notes) engine::Debug::LogWarning(source + ": " + note);
}
