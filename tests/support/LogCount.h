#pragma once
// How many captured log entries hold a fragment: for what a test can only see in the log.
#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace tw::test {

inline int LoggedCount(const std::string& fragment) {
    const auto entries = engine::Debug::Captured();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
        return e.message.find(fragment) != std::string::npos;
    }));
}

} // namespace tw::test
