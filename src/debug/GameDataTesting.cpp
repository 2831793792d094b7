// The debug menu's random fill of the player state (picks, blocks, runic), a GameData member the
// debug tools alone use (so only builds with them have it). Main thread.
#include "DevelopmentBuild.h"
#if TW_DEVELOPMENT_BUILD

#include "core/ResourceManager.h"
#include "engine/Enum.h"
#include "items/RunicDust.h"
#include "state/GameData.h"

void GameData::testingData() {
    auto& rand = ResourceManager::rand;
    currentPicks = rand.Next(100, 123456780);
    for (BlockIndex b : engine::EnumValues<BlockIndex>()) {
        if (b == BlockIndex::Runic || b == BlockIndex::EnderPearl || b == BlockIndex::ArtifactDust) continue;
        const int32_t n = rand.Next(1, 123456);
        AddToCounts(activeBlockInventory, b, n);
        AddToCounts(totalBlockInventory, b, n);
        AddToCounts(totalBlocksBroken, b, n);
    }
    RunicDust::Award(rand.Next(5, 25), RunicDust::RunicRewardOrigins::FreeChest);
}

#endif // TW_DEVELOPMENT_BUILD
