#include "chests/ItemCost.h"

#include <cmath>

#include "core/AudioManager.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "state/GameData.h"
#include "state/StatController.h"

ItemCost::ItemCost(BlockIndex block, int32_t newCost, bool discounted)
    : currencyBlock(block), baseCost(newCost), cost(newCost), useStoreDiscount(discounted) {
    UpdateCost();
}

void ItemCost::UpdateCost() {
    if (!useStoreDiscount) return;
    const float discount = StatController::CalculatedStats[Stat::StoreDiscount];
    cost = baseCost;
    if (!(discount > 0.0f) || baseCost <= 0) return;
    // Single precision, as the shown prices were worked out. A discount past 100 % would make a
    // negative price, which the block inventory would pay out as a gift: the whole price is the
    // most it takes off.
    const float off = std::floor(discount / 100.0f * static_cast<float>(baseCost));
    cost -= off >= static_cast<float>(baseCost) ? baseCost : static_cast<int32_t>(off);
}

bool ItemCost::AttemptPurchase() {
    UpdateCost();
    bool paid = false;
    switch (currencyBlock) {
    case BlockIndex::ArtifactDust: paid = ArtifactDust::Spend(cost); break;
    case BlockIndex::EnderPearl: paid = EnderPearls::Spend(cost, "itemcost"); break;
    case BlockIndex::Runic: paid = RunicDust::Spend(cost, "itemcost"); break;
    default:
        if (cost >= 0 && GameData::GetBlockCount(currencyBlock) >= cost) {
            GameData::RemoveBlockFromInventory(currencyBlock, cost);
            paid = true;
        }
        break;
    }
    if (!paid) AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
    return paid;
}
