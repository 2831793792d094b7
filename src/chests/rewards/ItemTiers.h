#pragma once
// Item tiers: a level split into completed tiers and the level within the current one (the
// tail), each tier's name and colour. Colours are shifted one from the next and kept once made.
// Main thread.
#include <cstdint>
#include <map>
#include <string>

#include "engine/Math.h"

class ItemTiers {
public:
    static constexpr int32_t TITLED_TIERS = 150;
    static constexpr const char* TIER_NAME_PREFIX = "TIER/T";
    static constexpr const char* TIER_NAME_PREFIX_BEYOND = "TIER/T_BEYOND";
    static std::map<int32_t, engine::Color> TierColorCache;

    // The tail runs 1 to maxLevelPerTier; level 0 is tier 0, tail 0.
    static void GetTierTailForLevel(int32_t maxLevelPerTier, int32_t level, int32_t& tier, int32_t& tail);
    static std::string GetTierName(int32_t tierLevel);
    // White for a tier below 0 or above the prestige level.
    static engine::Color GetTierColor(int32_t tierLevel);

    static void SetupData();
    static void FillCacheForLevel(int32_t level);
    static engine::Color ColorShift(engine::Color c);
    static void ResetForTests() { SetupData(); }
};
