#pragma once
// One chest kind's drop record: how long it takes to unlock in a slot and what an opening of it
// may give, with the chance labels its info popup shows. Records are built once (the defaults, or
// a balance document) and only read afterwards. The rows' and records' stored keys are listed in
// chests/ChestDropsCodec.h.
#include <cstdint>
#include <vector>

#include "chests/UIDropChance.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"

// One row of a record's specific-block list.
struct ChestBlockDrops {
    int32_t blockIndex = 0;  // a BlockIndex value
    int32_t weight = 1;
    int32_t dropNumberMin = 1;
    int32_t dropNumberMax = 1;  // excluded, unless equal to the minimum
};

// One row of a record's seasonal-gear list; also the gear an opening picked.
struct ChestSeasonalGearDropData {
    SeasonalItem itemEnum{};
    SeasonalTreasure treasureEnum{};
    bool isItem = true;
    int32_t weight = 0;
    int32_t minDrop = 1;
    int32_t maxDrop = 1;  // included
    int32_t dropAmount = 0;  // drawn by RollDropAmount; never stored

    // A uniform amount from minDrop to maxDrop, both included.
    void RollDropAmount();
};

struct ChestDropData {
    int32_t SEASON = 0;  // a SpecialEvent value
    bool seasonOverride = false;
    bool dropTierOverride = false;
    bool pickaxeFeatureChest = false;
    bool RESTRICT_DROPS = false;
    int32_t MAX_DROPS = 100;
    int32_t DROP_TIER_MIN = 0;
    int32_t DROP_TIER_MAX = 0;
    int32_t UNLOCK_DURATION = 7200;  // seconds
    int32_t BLOCK_DROP_MIN = 0;
    int32_t BLOCK_DROP_MAX = 0;
    int32_t BLOCK_FUTURE_COMMON_NUM = 0;
    int32_t BLOCK_FUTURE_RARE_NUM = 0;
    int32_t BLOCK_FUTURE_RARE_ROLL_NUM = 0;
    int32_t BLOCK_FUTURE_COMMON_ROLL_NUM = 0;
    int32_t BLOCK_RARE_NUM = 0;
    int32_t BLOCK_RARE_ROLL_NUM = 0;
    double FUTURE_COMMON_CHANCE = 0;
    double FUTURE_RARE_CHANCE = 0;
    double REMAINING_RARE = 0;
    int32_t BLOCK_COMMON_MIN = 0;
    int32_t BLOCK_COMMON_MAX = 0;
    int32_t BLOCK_RARE_MIN = 0;
    int32_t BLOCK_RARE_MAX = 0;
    int32_t BLOCK_FUTURE_COMMON_MIN = 0;
    int32_t BLOCK_FUTURE_COMMON_MAX = 0;
    int32_t BLOCK_FUTURE_RARE_MIN = 0;
    int32_t BLOCK_FUTURE_RARE_MAX = 0;
    double PPS_CHANCE = 0;
    double MTH_BLOCK_CHANCE = 0;
    int32_t MTH_BLOCK_COUNT = 1;
    double UPGRADE_CHANCE = 0;
    double PICKAXE_CHANCE = 0;
    int32_t SPECIFIC_BLOCK_DISPLAY_INDEX = 0;  // a BlockIndex value
    int32_t SPECIFIC_BLOCK_MIN = 0;
    int32_t SPECIFIC_BLOCK_MAX = 0;
    std::vector<ChestBlockDrops> SPECIFIC_BLOCK_DATA;
    bool SPECIFIC_BLOCKS_GIVE_ALL = false;
    int32_t SEASONAL_GEAR_MIN = 0;
    int32_t SEASONAL_GEAR_MAX = 0;
    std::vector<ChestSeasonalGearDropData> SEASONAL_GEAR_DATA;
    double SEASONAL_TIMER_RESET_CHANGE = 0;
    int32_t SEASONAL_EGG_MIN = 0;
    int32_t SEASONAL_EGG_MAX = 0;
    double SEASONAL_EGG_CHANCE = 0;
    double ARTIFACT_CHANCE = 0;
    int32_t ARTIFACT_ROLLS = 0;
    int32_t ARTIFACT_MIN_NUM = 0;
    int32_t ARTIFACT_POWER_MIN = 0;
    int32_t ARTIFACT_POWER_MAX = 0;
    double ABILITY_CHANCE = 0;
    int32_t ABILITY_NUM_MIN = 0;
    int32_t ABILITY_NUM_MAX = 0;
    int32_t ABILITY_MIN = 0;
    int32_t ABILITY_MAX = 0;
    int32_t T1_ABILITY_DROP_GUARANTEE = 0;
    int32_t T2_ABILITY_DROP_GUARENTEE = 0;
    int32_t T3_ABILITY_DROP_GUARENTEE = 0;
    int32_t T4_ABILITY_DROP_GUARENTEE = 0;
    int32_t T1_ABILITY_WEIGHT = 0;
    int32_t T2_ABILITY_WEIGHT = 0;
    int32_t T3_ABILITY_WEIGHT = 0;
    int32_t T4_ABILITY_WEIGHT = 0;
    int32_t SKILL_POINTS_MIN = 0;
    int32_t SKILL_POINTS_MAX = 0;
    double ENDER_PEARLS_CHANCE = 0;
    int32_t ENDER_PEARLS_MIN = 0;
    int32_t ENDER_PEARLS_MAX = 0;
    UIDropChance ABILITY_UI_CHANCE = UIDropChance::None;
    UIDropChance ARTIFACT_UI_CHANCE = UIDropChance::None;
    UIDropChance PICKAXE_UI_CHANCE = UIDropChance::None;
    UIDropChance SPECIFIC_UI_CHANCE = UIDropChance::None;
    UIDropChance SEASONAL_UI_CHANCE = UIDropChance::None;
    UIDropChance SEASONAL_SPECIAL_UI_CHANCE = UIDropChance::None;
    UIDropChance RUNIC_UI_CHANCE = UIDropChance::None;
    UIDropChance MYTH_UI_CHANCE = UIDropChance::None;
};
