#pragma once
// Runic, the premium currency: bought in the store and earned from chests, the runic machine,
// daily rewards, codes and events. Its amount lives only here (the block inventory's Runic entry
// is never shown nor paid from); awarding and spending go through this class alone, each asking
// for a cloud save and telling CurrencyUpdated's listeners. Main thread only.
#include <cstdint>
#include <string>

#include "engine/Enum.h"
#include "items/CurrencyCounter.h"
#include "mining/BlockIndex.h"

#define TW_RUNIC_REWARD_ORIGINS_MEMBERS(X) \
    X(FreeChest, 0)                        \
    X(DailyReward, 1)                      \
    X(IAP, 2)                              \
    X(Offerwall, 3)                        \
    X(BVXCode, 4)                          \
    X(Playfab, 5)                          \
    X(SubscriptionDrip, 6)                 \
    X(SnoMon, 7)                           \
    X(Tutorial, 8)                         \
    X(SocialCTAs, 9)                       \
    X(RunicMachine, 10)                    \
    X(DarkMagicPencil, 11)                 \
    X(SeasonalBossQuest, 12)               \
    X(BossRushEvent, 13)                   \
    X(EventBadge, 14)

class RunicDust {
    static inline CurrencyCounter counter_{};

public:
    // Where an award comes from: it picks the lifetime record raised besides LifetimeRunic, and
    // analytics gets its name.
    TW_NESTED_ENUM(RunicRewardOrigins, int32_t, TW_RUNIC_REWARD_ORIGINS_MEMBERS)

    static constexpr BlockIndex blockRef = BlockIndex::Runic;
    static inline engine::Event<>& CurrencyUpdated = counter_.updated;

    // Adds max(0, amount); records, "EarnedCurrencyEvent" and the save request also for 0.
    static void Award(int32_t amount, RunicRewardOrigins origin);
    // False, changing nothing, when cost is negative or more than held. Otherwise pays it, charges
    // the runic pickaxe by it and saves to the cloud (at once for a cost above 50). `item` names
    // the purchase for analytics.
    static bool Spend(int32_t cost, const std::string& item);
    static int32_t GetCount() { return counter_.count; }
    static int32_t UIinteger() { return counter_.count; }
    static std::string UIstring() { return std::to_string(counter_.count); }
    // The amount of a loaded save (a negative one loads as 0, logged).
    static void Setup(int32_t amount) { counter_.Load(amount, "runicDust"); }
    static void Reset() { counter_.Set(0); }
    static void GetCountAndHash(int32_t& count) { count = counter_.count; }

    static void ResetForTests() { counter_.Clear(); }
};
