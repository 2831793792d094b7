#pragma once
// The ads watched so far towards one item priced in rewarded videos.
#include <cstdint>
#include <string>

struct AdCostSaveData {
    std::string AdCostId;
    int32_t AdsWatched = 0;
};
