#pragma once
// The pick sink. Not built yet: its saved allowance, refills and held picks are kept and given
// back to the save, and the picks-per-second reference of a prestige level is worked out from
// the gear tables in force.
#include <cstdint>

#include "core/StandInCalls.h"
#include "engine/DateTime.h"
#include "mining/Biomes.h"

class PickSyncController {
public:
    // The built-in balance's allowance. (Records are also made on worker threads, which do not
    // read the live balance.)
    static constexpr double kBuiltInBlocksLeft = 50.0;
    static inline double m_blocksLeft = kBuiltInBlocksLeft;
    static inline engine::DateTime m_LastBlockEmpty{};
    static inline int32_t m_freeRefills = 0;
    static inline double pickSyncBlocks = 0.0;  // picks held by the sink
    // 0 for level 0 (or below); otherwise the level times the picks per second of the end biome's
    // reference: every gear item at that biome's reference level plus every biome item, up to that
    // biome, at level 1.
    static double TotalPPSForPrestige(int32_t prestigeLevel);
    // The reference picks per second of a biome: every gear item at the biome's reference level
    // plus every biome item up to that biome at level 1.
    static double TotalAccumulatedPPSForBiome(Biomes biome);
    // The picks one block of the sink costs (stand-in: the sink holds no chest progress yet, so
    // what it is multiplied by is always 0).
    static double GetBlockCost() {
        TW_STAND_IN("PickSyncController.GetBlockCost");
        return 1.0;
    }
    // A new game's sink: the balance's blocks, no refills used, no picks held.
    static void Reset();
    static void ResetForTests() {
        m_blocksLeft = kBuiltInBlocksLeft;
        m_LastBlockEmpty = {};
        m_freeRefills = 0;
        pickSyncBlocks = 0.0;
    }
};
