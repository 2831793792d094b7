#pragma once
// A price: the currency block, the listed cost and the cost to pay. Paying it goes to the counter
// of a special currency (runic, ender pearls, artifact dust) or to the block inventory. A price
// made with the store discount follows the discount for as long as it lives: it listens to
// StatController::StoreDiscountUpdated (a copy listens too) and stops when destroyed. Main
// thread only.
#include <cstdint>

#include "mining/BlockIndex.h"

struct ItemCost {
    BlockIndex currencyBlock{};
    int32_t baseCost = 0;
    int32_t cost = 0;

    ItemCost() = default;
    // With the store discount the cost follows the discount stat, else it is newCost.
    ItemCost(BlockIndex block, int32_t newCost, bool useStoreDiscount = false);
    ItemCost(const ItemCost& other);
    ItemCost& operator=(const ItemCost& other);
    ~ItemCost();

    // Sets the listed cost, works the discount out and follows it from now on.
    void SetupCostWithDiscount(int32_t newCost);
    // Sets both costs (a price that follows the discount keeps following it).
    void SetCostNoDiscount(int32_t newCost);
    // The listed cost less floor(discount % of it) while the discount stat is above 0; a
    // discount of 100 % or more makes the price free, never negative.
    void UpdateCostWithDiscount();
    bool FollowsDiscount() const { return followsDiscount_; }
    // Pays `cost` from the matching currency; false, with nothing paid, when the player holds
    // too little (for ordinary blocks with the InsufficientFunds sound). Defined in
    // ItemCostPayment.cpp.
    bool AttemptPurchase();

private:
    void Follow(bool on);
    bool followsDiscount_ = false;
};
