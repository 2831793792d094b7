#include "chests/ItemCost.h"

#include <algorithm>
#include <cmath>

#include "engine/Delegate.h"
#include "state/StatController.h"

ItemCost::ItemCost(BlockIndex block, int32_t newCost, bool useStoreDiscount) : currencyBlock(block) {
    if (useStoreDiscount) {
        SetupCostWithDiscount(newCost);
    } else {
        baseCost = newCost;
        cost = newCost;
    }
}

ItemCost::ItemCost(const ItemCost& other) : currencyBlock(other.currencyBlock), baseCost(other.baseCost), cost(other.cost) {
    Follow(other.followsDiscount_);
}

ItemCost& ItemCost::operator=(const ItemCost& other) {
    if (this == &other) return *this;
    currencyBlock = other.currencyBlock;
    baseCost = other.baseCost;
    cost = other.cost;
    Follow(other.followsDiscount_);
    return *this;
}

ItemCost::~ItemCost() { Follow(false); }

void ItemCost::Follow(bool on) {
    if (on == followsDiscount_) return;
    const engine::Action handler(this, &ItemCost::UpdateCostWithDiscount);
    if (on) StatController::StoreDiscountUpdated += handler;
    else StatController::StoreDiscountUpdated -= handler;
    followsDiscount_ = on;
}

void ItemCost::SetupCostWithDiscount(int32_t newCost) {
    baseCost = newCost;
    UpdateCostWithDiscount();
    Follow(true);
}

void ItemCost::SetCostNoDiscount(int32_t newCost) {
    baseCost = newCost;
    cost = newCost;
}

void ItemCost::UpdateCostWithDiscount() {
    const float discount = StatController::CalculatedStats[Stat::StoreDiscount];
    cost = baseCost;
    if (!(discount > 0.0f) || baseCost <= 0) return;
    // Single precision, as the shown prices were worked out. A discount past 100 % would make a
    // negative price, which the block inventory would pay out as a gift: the whole price is the
    // most it takes off.
    const float off = std::floor(discount / 100.0f * static_cast<float>(baseCost));
    cost -= off >= static_cast<float>(baseCost) ? baseCost : static_cast<int32_t>(std::max(0.0f, off));
}
