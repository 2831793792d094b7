#pragma once
// A price: the currency block, the listed cost and the cost after any store discount.
#include <cstdint>

#include "mining/BlockIndex.h"

struct ItemCost {
    BlockIndex currencyBlock{};
    int32_t baseCost = 0;
    int32_t cost = 0;

    ItemCost() = default;
    // Without the store discount the paid cost is the listed one. The discount itself belongs to
    // the store and is not applied here yet.
    ItemCost(BlockIndex block, int32_t c, bool useStoreDiscount = false)
        : currencyBlock(block), baseCost(c), cost(c) { (void)useStoreDiscount; }
};
