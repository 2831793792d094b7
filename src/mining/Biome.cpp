#include "mining/Biome.h"

#include "state/GameBalance.h"
#include "state/StatController.h"

void Biome::InitBlockData() {
    blocks.clear();
    currentTotalWeight = 0;
    baseTotalWeight = 0;
    AverageBlockHealth = 0.0;
    const auto& table = GameBalance::gameBalance->BiomeDef;
    auto it = table.find(biomeType);
    if (it == table.end()) return;
    const float luck = StatController::CalculatedStats[Stat::Luck];
    for (const auto& [index, block] : it->second) {
        Block live = block;
        live.BlockCurrentWeight = block.WeightForLuck(luck);
        // Sums wrap like the original's int arithmetic instead of overflowing.
        currentTotalWeight = static_cast<int32_t>(static_cast<uint32_t>(currentTotalWeight) +
                                                  static_cast<uint32_t>(live.BlockCurrentWeight));
        baseTotalWeight = static_cast<int32_t>(static_cast<uint32_t>(baseTotalWeight) +
                                               static_cast<uint32_t>(live.BlockBaseWeight));
        blocks.push_back(live);
    }
    double health = 0.0;
    for (const Block& b : blocks) health += b.BlockBaseHealth;
    AverageBlockHealth = blocks.empty() ? 0.0 : health / static_cast<double>(blocks.size());
}
