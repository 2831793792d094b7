#pragma once
// Receives the game services' answers to reports as text messages from the platform layer, and
// marks a confirmed achievement as known to the services, so the periodic re-report skips it.
// The object lives in the main scene under its class name, where the platform layer finds it.
#include <string>

#include "engine/Object.h"

class BrelvoxDiffusion : public engine::Component {
public:
    static constexpr const char* kObjectName = "BrelvoxDiffusion";

    // "<achievement id>,<status>"; status 1 is a confirmed report.
    void OnAchievementReportComplete(const std::string& message);
    // Scores need no confirmation.
    void OnScoreReportComplete(const std::string& message);

protected:
    bool WantsUpdate() const override { return false; }
};
