#include "store/PickSyncController.h"

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "state/GameBalance.h"

double PickSyncController::TotalAccumulatedPPSForBiome(Biomes biome) {
    TW_STAND_IN("PickSyncController.TotalAccumulatedPPSForBiome");
    const auto end = static_cast<size_t>(biome);
    double reference = 0.0;
    const auto& maps = PPSGear::biomeMaps();
    if (end < maps.size())
        for (PPSEquipment item : engine::EnumValues<PPSEquipment>())
            reference += PPSGear::GetPPSrateForItem(item, maps[end]);
    for (size_t b = 0; b <= end; ++b)
        for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(static_cast<Biomes>(b)))
            reference += PPSBiomeItems::GetPPSrateForItem(static_cast<BiomeItem>(item), 1);
    return reference;
}

double PickSyncController::TotalPPSForPrestige(int32_t prestigeLevel) {
    TW_STAND_IN("PickSyncController.TotalPPSForPrestige");
    if (prestigeLevel <= 0) return 0.0;
    return static_cast<double>(prestigeLevel) * TotalAccumulatedPPSForBiome(Biomes::TheEnd);
}

void PickSyncController::Reset() {
    m_blocksLeft = GameBalance::gameBalance->pickSinkBlocksLeft;
    m_freeRefills = 0;
    m_LastBlockEmpty = {};
    pickSyncBlocks = 0.0;
}
