#pragma once
// Title-wide data: values the backend holds for all players under string keys, read for a caller
// (team events). The answer goes to the caller as the backend gives it; a failure is only logged.
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

class PFTitleData {
public:
    using Result = std::map<std::string, std::string>;
    static void GetTitleData(const std::vector<std::string>& keys, std::function<void(const Result&)> callback, bool retryCall);
};
