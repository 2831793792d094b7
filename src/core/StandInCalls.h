#pragma once
// A journal of the calls that reach the stand-ins of services whose own subsystem is not built
// yet, so that their callers can be checked for what they ask and in which order. Safe from any
// thread (the save system's load worker records too).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StandInCalls {
public:
    static void Record(std::string call);
    // Every call recorded since the last Clear, in order.
    static std::vector<std::string> All();
    // How many recorded calls equal `call`.
    static int32_t Count(std::string_view call);
    static void Clear();
};
