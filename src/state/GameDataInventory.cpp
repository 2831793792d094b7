#include <algorithm>

#include "chests/ItemCost.h"
#include "state/GameData.h"

void GameData::AddBlockToInventory(BlockIndex block, int32_t numOfBlocks, bool broken,
                                   int32_t rawAmountOfBlocksBroken) {
    const auto i = static_cast<std::size_t>(block);
    const int32_t n = std::max(0, numOfBlocks);
    if (i < activeBlockInventory.size()) activeBlockInventory[i] += n;
    if (i < totalBlockInventory.size()) totalBlockInventory[i] += n;
    BlockAddedEvent.Invoke(block, n);
    if (broken && i < totalBlocksBroken.size()) totalBlocksBroken[i] += rawAmountOfBlocksBroken;
}

void GameData::RemoveBlockFromInventory(BlockIndex block, int32_t numOfBlocks) {
    const auto i = static_cast<std::size_t>(block);
    if (i < activeBlockInventory.size())
        activeBlockInventory[i] = std::max(0, activeBlockInventory[i] - numOfBlocks);
    OnBlockSpentEvent.Invoke();
}

int32_t GameData::GetBlockCount(BlockIndex b) {
    const auto i = static_cast<std::size_t>(b);
    return i < activeBlockInventory.size() ? activeBlockInventory[i] : 0;
}

bool GameData::AttemptToSpendCurrency(const ItemCost& iCost, const std::string&) {
    if (GetBlockCount(iCost.currencyBlock) < iCost.cost) return false;
    RemoveBlockFromInventory(iCost.currencyBlock, iCost.cost);
    return true;
}
