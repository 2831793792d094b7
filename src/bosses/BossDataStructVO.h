#pragma once
// The server's boss seasons: the "BossData" value of the start-up check, kept as JSON text in
// GameData::bossQueueList. {"BossSeason": [{"startTime", "endTime", "BossList"}]}; the times are
// Unix seconds as numbers or digit strings.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class BossSeasonDataVO {
public:
    int64_t startDate = 0;
    int64_t endDate = 0;
    bool hasRotation = false;  // a season without "BossList" has none
    std::vector<std::string> BossRotation;

    // Throws std::invalid_argument for a value of the wrong kind.
    void DeserializeFromJSON(const nlohmann::json& json);
};

class BossDataStructVO {
public:
    std::vector<BossSeasonDataVO> BossSeason;

    // Throws std::invalid_argument (naming the member) for a malformed document.
    void DeserializeFromJSON(const std::string& json);
};
