#pragma once
// The economy's calls into features that are built elsewhere: the shared random generator and
// the critical-hit sound, the mining field, the lifetime records, the floating numbers, the
// achievements and the income of mythical machines, seasonal gear and boss items. Each call goes
// through here so that the economy works, and can be tested, before those features exist; the
// stand-ins below say what each does until then.
#include <cstdint>
#include <string>

#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/BlockIndex.h"
#include "progression/Record.h"
#include "state/Struts.h"

class EconomyLinks {
public:
    // The next value in [0, 1) of the game's random generator.
    static double NextRandom();
    static void PlayCriticalHit();

    // Hits the block in play through the mining field (BlockLevelManager). Without a field in the
    // scene (the economy's own tests and benchmarks) a stand-in block of the current biome's first
    // kind with its base health takes the hit, goes to the inventory when broken and is replaced
    // by a fresh one.
    static void BlockLevelHit(double damage, bool passiveHit);
    struct SeamBlock {
        BlockIndex type = BlockIndex::Dirt;
        double health = -1.0;  // below 0: not brought in yet
        int32_t hits = 0;
        int32_t broken = 0;
    };
    static SeamBlock block;

    // The double-valued lifetime records.
    static void AddToRecord(Record r, double amount);
    static void IncrementRecord(Record r);
    // The floating "+picks" number over the block.
    static void DisplayPickPlus(const std::string& text, bool trueSwing, bool crit);
    static void PPSUnlock(double rawPPS);

    // Income of sources owned by other features; 0 until they exist, except the boss items,
    // whose rate per level is in the balance.
    static double GetTotalMythicalPPSItemValues();
    static int32_t GetSeasonalItemStrength(SeasonalItem item);
    static double GetSeasonalTreasureStrength(SeasonalTreasure treasure);
    static double BossItemPPS(Struts::BossPPSItem item, int32_t level);

    static void ResetForTests();
};
