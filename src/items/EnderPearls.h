#pragma once
// Ender pearls, a special currency: earned by prestige and some pickaxe powers, spent in the ender
// store at prices the server's balance sets. Its amount lives only here (the block inventory's
// EnderPearl entry is never shown nor paid from). Main thread only.
#include <cstdint>
#include <string>

#include "items/CurrencyCounter.h"
#include "mining/BlockIndex.h"

class EnderPearls {
    static inline CurrencyCounter counter_{};

public:
    static constexpr BlockIndex blockRef = BlockIndex::EnderPearl;
    static inline engine::Event<>& CurrencyUpdated = counter_.updated;

    // Adds max(0, amount) and raises EnderPearlsEarned by it.
    static void Award(int32_t amount);
    // False, changing nothing, when cost is negative or more than held; otherwise pays it and
    // reports "SpendCurrencyEvent" with the item under "type".
    static bool Spend(int32_t cost, const std::string& item);
    static int32_t GetCount() { return counter_.count; }
    static int32_t UIinteger() { return counter_.count; }
    static std::string UIstring() { return std::to_string(counter_.count); }
    static void Setup(int32_t amount) { counter_.Load(amount, "enderPearls"); }
    static void Reset() { counter_.Set(0); }
    static void GetCountAndHash(int32_t& count) { count = counter_.count; }

    static void ResetForTests() { counter_.Clear(); }
};
