#pragma once
// The player state: chests opened and waiting, and the grants of chests and rewards (see
// state/GameData.h).
#include <cstdint>
#include <deque>
#include <functional>

#include "chests/ChestSize.h"
#include "chests/rewards/PieSliceAward.h"
#include "state/GameDataTypes.h"

class ChestDrops;

namespace GameData {
// ---- Saved ----
inline IntArray chestsOpened{};          // [ChestSize]
inline IntArray eventChestsOpened{};     // [SpecialEvent]
inline int32_t FreeChestRunicCycleIndex{};

// ---- Run-time: pending grants ----
inline int32_t eggBundlesPending{};
inline std::deque<ChestSize> chestPendingOpenQueue{};

// ---- chests/: chest and reward grants (GameDataGrants.cpp) ----
// Grants a rolled chest at once, in a fixed order. The record is outside input: an unknown
// kind or a negative amount is skipped with a logged error and the rest still granted.
void handleChestDrops(const ChestDrops& newChest);
// Pays a wheel slice of the kinds the state pays (blocks, pickaxe, ability cards, a chest).
void handleReward(const PieSliceAward& award);
// Opens the chest now; true whatever the chests do with it.
bool AwardIAPChest(ChestSize size);
// Takes the next waiting chest off the queue now and opens it a frame later; callback runs
// after the last chained opening (not at all when nothing opens).
void ProcessChestPendingQueue(std::function<void()> callback = {});
// When the last opening scene closes: a waiting egg bundle, else the upsell or the featured
// pickaxe when their thresholds are reached.
void ReturningFromChestAnimation();
bool CheckForPendingEggBundlesToShow();

// ---- store/: a premium chest for runic (GameDataPurchases.cpp) ----
// Opened at once; false for any other kind (no sound). No caller.
bool PurchaseIAPChest(ChestSize size);
}  // namespace GameData
