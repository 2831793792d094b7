#pragma once
// Stand-ins: the real class and function of a feature whose own subsystem is not built yet, doing
// the least its callers need. Every stand-in records each call through TW_STAND_IN, so that
// `grep -rn 'TW_STAND_IN("' src` lists what is left to build and tests can check what callers ask
// of features that do not exist yet, and in which order:
//   TW_STAND_IN("ChestController.UpdateTimersFromResume");
//   TW_STAND_IN("PFVersionCheck.ExecuteCheck", retryCall ? "retry" : "");   // "...ExecuteCheck(retry)"
// The call name is a string literal; the detail, when not empty, is recorded in brackets.
//
// The journal is kept only while switched on (the test fixtures do; the program and the
// benchmarks leave it off, so a stand-in asked every frame costs one flag test and its detail is
// not even formed). It is safe from any thread (the save system's load worker records too), and
// repeats of the last entry are folded into it, so a stand-in asked in a loop costs one entry.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define TW_STAND_IN(call, ...)                                                         \
    do {                                                                               \
        if (::StandInCalls::Journaling()) ::StandInCalls::Record(call __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)

class StandInCalls {
public:
    static bool Journaling() { return journaling_.load(std::memory_order_relaxed); }
    static void SetJournaling(bool on) { journaling_.store(on, std::memory_order_relaxed); }

    static void Record(const char* call);
    static void Record(const char* call, std::string_view detail);
    // Every recorded call since the last Clear, in order, a folded repeat as often as it came.
    static std::vector<std::string> All();
    // How many recorded calls equal `call` (with its detail in brackets, when it has one).
    static int32_t Count(std::string_view call);
    static void Clear();
    // An empty journal, switched off, as a fresh process has it.
    static void ResetForTests();

private:
    static inline std::atomic<bool> journaling_{false};
};
