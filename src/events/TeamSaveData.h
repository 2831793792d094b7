#pragma once
// The player's last team choice of the team event and when it was made (UTC ticks).
#include <cstdint>
#include <string>

struct TeamSaveData {
    int32_t lastTeamSelected = 0;
    int64_t lastTeamSelectedUTCTicks = 0;

    // The choice's share of the save record's integrity text: both numbers, no separator.
    std::string Serialize() const { return std::to_string(lastTeamSelected) + std::to_string(lastTeamSelectedUTCTicks); }
};
