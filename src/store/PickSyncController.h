#pragma once
// The pick sink: picks bought into blocks of the player's choice at one price per block, from a
// stock that closes the sink when it runs out and refills after the refill time (UTC) or earlier
// for a reset paid with picks or runic (the first runic resets are free). Blocks bought in the top
// unlocked biome fill the progress toward a pick-sink chest. It also gives the reference income
// of a biome and of a prestige level that other features price against. Main thread only; the
// sink has no timer of its own: its screen calls UpdateController while it is open.
#include <cstdint>
#include <map>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "mining/Biomes.h"
#include "store/PickSyncDefaults.h"

enum class BlockIndex : int32_t;

class PickSyncController : public PickSyncDefaults {
public:
#define TW_PICK_SPEND_RATE_MEMBERS(X) X(Single, 0) X(Five, 1) X(TwentyFive, 2) X(Max, 3)
    TW_NESTED_ENUM(PickSpendRate, int32_t, TW_PICK_SPEND_RATE_MEMBERS)

    static constexpr double PRESTIGE_SCALING_FACTOR = 1.0;
    static constexpr double COST_MULT_A = 86000.0;
    static constexpr double COST_DIVISOR = 2880.0;
    static constexpr double RESET_COST_DIVISOR = 2.0;
    static constexpr int32_t MAX_RUNIC_COST = 30;

    static inline double pickSyncBlocks = 0.0;  // blocks toward the next pick-sink chest
    static inline PickSpendRate s_spendRate = PickSpendRate::Single;
    static inline engine::Event<> OnBlockBuyEvent{};
    static inline engine::Event<> OnPickStoreClosed{};
    static inline engine::Event<bool> OnPickStoreReset{};  // true when the player paid (or used a free reset)
    static inline double m_blocksLeft = kBuiltInBlocksLeft;
    static inline int32_t m_freeRefills = 0;                // free runic resets used
    static inline engine::DateTime m_LastBlockEmpty{};      // UTC; MinValue for never
    static inline std::map<int32_t, double> PrestigePPSDict{};
    static inline std::map<Biomes, double> BiomePPSDict{};
    static inline bool m_pickStoreClosed = false;

    // Buys BuyableBlocks() of the block for PicksSpent(); false, with nothing changed, when the
    // player cannot pay or the stock does not cover the whole purchase.
    static bool BuyBlock(BlockIndex block);
    static double BuyableBlocks();
    static double PicksSpent() { return BuyableBlocks() * GetBlockCost(); }
    // One block in the current biome at the current prestige level.
    static double GetBlockCost();
    static double GetBlockCost(Biomes biome, int32_t prestigeLevel);
    // The pick reset now: the full price for the top unlocked biome, falling to 0 over the refill.
    static double GetPickResetCost();
    static double GetPickResetCost(Biomes biome, int32_t prestigeLevel);
    // The runic reset now; 0 while free resets are left.
    static int32_t GetRunicResetCost();
    static bool ResetWithPicks();
    static void ResetWithRunic();
    static void ResetPickStore(bool fromButton);
    static void ClosePickStore();
    static bool IsPickStoreClosed() { return m_pickStoreClosed; }
    // Closes an empty sink and refills a closed one whose refill time has passed.
    static void UpdateController();
    static int32_t GetPickSinkBlocksForChest();
    // A new game's sink: the balance's stock, no free resets used, no chest progress.
    static void Reset();

    // The income a player of that prestige level earns per second: the level times the end
    // biome's reference income (0 for level 0).
    static double TotalPPSForPrestige(int32_t prestigeLevel);
    // Every gear item at the biome's reference gear level plus every biome item up to that
    // biome at level 1. Cached for the run.
    static double TotalAccumulatedPPSForBiome(Biomes biome);

    static void ResetForTests();
};
