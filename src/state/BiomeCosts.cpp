#include "state/BiomeCosts.h"

#include "core/StandInCalls.h"
#include "state/GameBalance.h"

bool BiomeCosts::HasBiomeCost(Biomes biome) {
    const auto& costs = GameBalance::gameBalance->BiomeCost;
    return costs.find(biome) != costs.end();
}

ItemCost BiomeCosts::ScaledBiomeCost(Biomes biome, int32_t) {
    TW_STAND_IN("BiomeCosts.ScaledBiomeCost");
    const auto& costs = GameBalance::gameBalance->BiomeCost;
    auto it = costs.find(biome);
    return it == costs.end() ? ItemCost{} : it->second;
}
