#include "state/EconomyLinks.h"

#include <cmath>

#include "core/ResourceManager.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameData.h"
#include "state/StatController.h"
#include "ui/GUI_pointsHUD.h"

EconomyLinks::SeamBlock EconomyLinks::block{};

namespace {

// Sets only type and health, so the hit and break counters run on from block to block. In a biome
// without blocks the old type stays and the health becomes 1.
void BringInBlock() {
    const Biome& biome = BiomeController::CurrentBiome();
    if (biome.currentBlocks.empty()) {
        EconomyLinks::block.health = 1.0;
        return;
    }
    EconomyLinks::block.type = biome.currentBlocks.front()->BlockType;
    EconomyLinks::block.health = biome.currentBlocks.front()->BlockBaseHealth;
}
} // namespace

double EconomyLinks::NextRandom() { return ResourceManager::rand.NextDouble(); }

void EconomyLinks::PlayCriticalHit() { ResourceManager::PlayCriticalHit(); }

void EconomyLinks::BlockLevelHit(double damage, bool passiveHit) {
    if (BlockLevelManager::Instance) {
        BlockLevelManager::Instance->BlockLevelHit(damage, passiveHit, "");
        return;
    }
    if (block.health < 0) BringInBlock();
    ++block.hits;
    // A negative or not-a-number damage takes all the remaining health.
    if (std::isnan(damage) || damage < 0) damage = block.health;
    block.health -= damage;
    if (block.health > 0) return;
    ++block.broken;
    // Adder and multiplier are each cut to whole numbers: 2.7 and 2.5 give (2 + 1) * 2 = 6. Damage
    // beyond the remaining health is not carried over.
    int32_t yield = static_cast<int32_t>(StatController::CalculatedStats[Stat::BlockAdder]) + 1;
    const float multiplier = StatController::CalculatedStats[Stat::BlockMultiplier];
    if (multiplier > 0) yield *= static_cast<int32_t>(multiplier);
    GameData::AddBlockToInventory(block.type, yield, true, 1);
    BringInBlock();
}

void EconomyLinks::AddToRecord(Record r, double amount) {
    RecordsController::SetRecord(r, RecordsController::GetDoubleRecord(r) + amount);
}
void EconomyLinks::IncrementRecord(Record r) { RecordsController::IncrementRecord(r); }
void EconomyLinks::DisplayPickPlus(const std::string& text, bool trueSwing, bool crit) {
    if (GUI_pointsHUD::Instance) GUI_pointsHUD::Instance->displayPickPlus(text, trueSwing, crit);
}
void EconomyLinks::PPSUnlock(double) {}

double EconomyLinks::GetTotalMythicalPPSItemValues() { return 0.0; }
int32_t EconomyLinks::GetSeasonalItemStrength(SeasonalItem) { return 0; }
double EconomyLinks::GetSeasonalTreasureStrength(SeasonalTreasure) { return 0.0; }

// An item missing from the balance counts 100 per level: level 3 gives 300, against 4500 for
// BunnyItem at its default 1500.
double EconomyLinks::BossItemPPS(Struts::BossPPSItem item, int32_t level) {
    const auto& table = GameBalance::gameBalance->BossItemPPSPerLevel;
    auto it = table.find(item);
    return static_cast<double>(level) * (it == table.end() ? 100.0 : it->second);
}

void EconomyLinks::ResetForTests() { block = SeamBlock{}; }
