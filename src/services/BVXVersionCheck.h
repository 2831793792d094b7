#pragma once
// The version check against the maker's web API: at most once an hour (every time while an update
// is required), a signed request; the answer is only verified, the game takes no decision from it.
// The time of the last answer is kept for the run. Main thread.
#include "engine/DateTime.h"

class BVXVersionCheck {
public:
    static constexpr const char* kVersion = "5.4";

    static void ExecuteCheck();
    // More than an hour since the last answer (always true before the first).
    static bool ReadyToCheck();
    static void ShowVersionPopup(bool required, const std::string& version, const std::string& description);
    // Closes the legacy version popup when it is the one shown.
    static void ClearVersionPopup();

    static engine::DateTime versionChecked() { return versionChecked_; }
    static void ResetForTests() { versionChecked_ = engine::DateTime::MinValue(); }

private:
    static inline engine::DateTime versionChecked_ = engine::DateTime::MinValue();
};
