#pragma once
// The player state: gear, items and treasures, the gear store's rows and paying a price (see
// state/GameData.h).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/PPSEquipment.h"
#include "items/SeasonalItem.h"
#include "state/GameDataTypes.h"
#include "state/Struts.h"

class GearStoreItem;
struct ItemCost;

namespace GameData {
// ---- Saved ----
inline IntArray ppsEquipmentLevels{};    // [PPSEquipment]
inline IntArray ppsCompanionLevels{};    // [Struts::PPSCompanion]
inline IntArray seasonalItemLevels{};    // [SeasonalItem]
inline BoolArray chestTreasures{};       // [Struts::ChestTreasure]
inline BoolArray seasonalTreasures{};    // [SeasonalTreasure]
inline BoolArray rareKeyLevels{};        // [RareKey]
inline IntArray bossItemLevels{};        // [Struts::BossPPSItem]
inline IntArray biomeItems{};            // [BiomeItem]
inline IntArray legacyRelicLevels{};     // block doubler, fuel, lighter, hopper

// ---- Kept from the loaded record ----
inline int32_t _furnaceBoostTime{};
inline int32_t _furnaceBoostLevel{};

// ---- Run-time ----
// The gear store's rows, shared with the store screen's display list.
inline std::vector<std::shared_ptr<GearStoreItem>> GearStoreItemList{};
// Read by the offline block count on its worker thread, hence atomic.
inline std::atomic<bool> hopperUnlocked{};
inline bool furnaceUnlocked{};

// ---- items/: the gear store and paying a price (GameDataGearStore.cpp, GameDataSpending.cpp) ----
// Builds the gear store's rows.
void InitStructData();
void InitGearData();
// Pays the price from the block inventory or runic; false, paying nothing, when the player
// holds too little (the caller plays InsufficientFunds).
bool AttemptToSpendCurrency(const ItemCost& iCost, const std::string& itemName);

// ---- store/: gear purchases (GameDataPurchases.cpp) ----
// A gear item at its final level refuses silently. Asks for no cloud save.
bool upgradePPSItem(PPSEquipment itemToUpgrade, const ItemCost& iCost);
void AwardUnlockablePPSItem(Struts::PPSCompanion item);
void AwardUnlockableSeasonalItem(SeasonalItem item);
}  // namespace GameData
