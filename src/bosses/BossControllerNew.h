#pragma once
// The bosses. Not built yet: catching the summon timer up after a resume is only noted, the
// saved summon progress is kept and given back to the save, the rotation is empty until the
// server's boss seasons are read, and a boss's data names no rewards unless something sets them.
#include <cstdint>
#include <map>
#include <vector>

#include "bosses/BossType.h"
#include "engine/DateTime.h"
#include "mining/BlockIndex.h"

// What a boss is and gives; so far only the blocks it rewards (its soul block among them).
struct BossData {
    std::vector<BlockIndex> RewardBlockTypes;
};

class BossControllerNew {
public:
    static void UpdateTimerFromResume(engine::DateTime lastResume);
    // Rebuilds the rotation from GameData::bossQueueList (the server's boss seasons). Not built
    // yet: the list stays in GameData for the bosses to read.
    static void UpdateBossList();

    static inline int32_t blocksForSummon = 0;
    static inline int32_t bossSummonTimerRemaining = 0;  // seconds
    static inline int32_t BossSummonIndex = 0;
    // The bosses of the current rotation.
    static inline std::vector<BossType> BossRotationList{};
    // The boss's data, kept once asked for.
    static const BossData& GetBossData(BossType boss);
    static inline std::map<BossType, BossData> bossData{};

    // A new game: nothing towards the next summon.
    static void Reset() { LoadFromSave(0, 0, 0); }
    static void ResetForTests() {
        LoadFromSave(0, 0, 0);
        BossRotationList.clear();
        bossData.clear();
    }
    static void LoadFromSave(int32_t blocks, int32_t timerRemaining, int32_t summons) {
        blocksForSummon = blocks;
        bossSummonTimerRemaining = timerRemaining;
        BossSummonIndex = summons;
    }
};
