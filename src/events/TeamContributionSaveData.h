#pragma once
// The team event's gifts the backend has not counted yet, as the save keeps them: those not yet
// in a batch, and the batch on its way (sent again with its id until the backend answers; no id:
// none). Older saves lack it and load with nothing waiting.
#include <cstdint>
#include <string>

struct TeamContributionSaveData {
    int32_t pendingContributions = 0;
    std::string batchId;
    int32_t batchAmount = 0;

    bool operator==(const TeamContributionSaveData&) const = default;
};
