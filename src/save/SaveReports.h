#pragma once
// How the ground floor reports, from whichever thread it runs on: every analytics event it
// reports is raised as Reported, which the analytics hub hears (the services forward it, from
// their module unit); log lines go out at once.
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "platform/AnalyticsService.h"

class SaveReports {
public:
    // (event name, parameters) of every analytics event the save record, the save files and the
    // balance report.
    static inline engine::Event<const std::string&, const platform::AnalyticsParams&> Reported{};

    // Raised on the main thread, in a later frame (the save code runs on workers too).
    static void Event(const std::string& name, const platform::AnalyticsParams& parameters);
    // Raised at once, on the calling thread.
    static void Now(const std::string& name, const platform::AnalyticsParams& parameters);
    // One log line per value a reader refused and left at its default.
    static void Notes(const std::string& source, const std::vector<std::string>& notes);

    static void ResetForTests() { Reported.Clear(); }
};
