#pragma once
// A price: the currency block, the listed cost and the cost after any store discount. Paying it
// goes to the counter of a special currency (runic, ender pearls, artifact dust) or to the block
// inventory. A price is a value that is copied freely, so instead of listening to the store
// discount it works its discounted cost out again from the discount stat whenever it is paid or
// UpdateCost is called.
#include <cstdint>

#include "mining/BlockIndex.h"

struct ItemCost {
    BlockIndex currencyBlock{};
    int32_t baseCost = 0;
    int32_t cost = 0;
    bool useStoreDiscount = false;  // not part of any stored form

    ItemCost() = default;
    // Without the store discount the paid cost is the listed one.
    ItemCost(BlockIndex block, int32_t newCost, bool useStoreDiscount = false);

    // With the discount: the listed cost less floor(discount % of it) while the discount stat is
    // above 0, never below 0.
    void UpdateCost();
    // Pays `cost` from the matching currency; false, with the InsufficientFunds sound and nothing
    // paid, when the player holds too little.
    bool AttemptPurchase();
};
