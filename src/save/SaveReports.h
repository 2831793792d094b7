#pragma once
// How the save code reports, from whichever thread it runs on: analytics events reach the
// analytics fan-out on the main thread (in a later frame), log lines go out at once.
#include <string>
#include <vector>

#include "services/Analytics.h"

class SaveReports {
public:
    static void Event(const std::string& name, const AnalyticsParams& parameters);
    // One log line per value a reader refused and left at its default.
    static void Notes(const std::string& source, const std::vector<std::string>& notes);
};
