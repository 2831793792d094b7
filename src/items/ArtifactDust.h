#pragma once
// Artifact dust, a special currency: earned by trashing artifacts, spent on their upgrades and
// rerolls. Its amount lives only here (the block inventory's ArtifactDust entry is never shown
// nor paid from). Main thread only.
#include <cstdint>
#include <string>

#include "items/CurrencyCounter.h"
#include "mining/BlockIndex.h"

class ArtifactDust {
    static inline CurrencyCounter counter_{};

public:
    static constexpr BlockIndex blockRef = BlockIndex::ArtifactDust;
    static inline engine::Event<>& CurrencyUpdated = counter_.updated;

    // Adds max(0, amount) and raises ArtifactDustEarned by it.
    static void Award(int32_t amount);
    // False, changing nothing, when cost is negative or more than held; otherwise pays it.
    static bool Spend(int32_t cost);
    static int32_t GetCount() { return counter_.count; }
    static int32_t UIinteger() { return counter_.count; }
    static std::string UIstring() { return std::to_string(counter_.count); }
    static void Setup(int32_t amount) { counter_.Load(amount, "artDust"); }
    static void Reset() { counter_.Set(0); }
    static void GetCountAndHash(int32_t& count) { count = counter_.count; }

    static void ResetForTests() { counter_.Clear(); }
};
