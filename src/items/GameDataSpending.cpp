// Paying a price from the block inventory or runic, the premium currency (its amount lives
// only in RunicDust). A GameData member the currencies serve. Main thread.
#include <string>

#include "chests/ItemCost.h"
#include "items/RunicDust.h"
#include "state/GameData.h"

bool GameData::AttemptToSpendCurrency(const ItemCost& iCost, const std::string& itemName) {
    const bool runic = iCost.currencyBlock == BlockIndex::Runic;
    const int32_t held = runic ? RunicDust::GetCount() : GetBlockCount(iCost.currencyBlock);
    if (held < iCost.cost) return false;  // the caller plays InsufficientFunds
    if (runic) return RunicDust::Spend(iCost.cost, itemName);
    RemoveBlockFromInventory(iCost.currencyBlock, iCost.cost);
    return true;
}
