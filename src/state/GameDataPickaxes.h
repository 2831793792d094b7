#pragma once
// The player state: the pickaxes owned and their levels (see state/GameData.h).
#include <cstdint>

#include "engine/Delegate.h"
#include "pickaxes/Pickaxe.h"
#include "state/GameDataTypes.h"

struct ItemCost;

namespace GameData {
// ---- Saved ----
inline BoolArray pickaxesUnlocked{};     // [Pickaxe]
inline IntArray pickaxeLevels{};         // [Pickaxe]

// ---- Kept from the loaded record ----
inline Pickaxe _activePickaxe{};         // equipped again when play starts

inline engine::Event<> OnPickaxeUpgradeEvent{};

// ---- store/: buying and upgrading pickaxes (GameDataPurchases.cpp) ----
// A refusal changes nothing: a price the player cannot pay plays InsufficientFunds, the
// pickaxe power running shows a popup.
bool purchasePickaxeWithBlock(Pickaxe newPick, const ItemCost& iCost);
// After an unlock: back to the default views, the upgrade sounds, the model's unlock spin.
void PickaxeSpinInAnimation(Pickaxe newPick);
bool upgradePickaxeWithPicks(Pickaxe pick);
// Fewer than one level counts as one; the price is the block cost times the levels.
bool upgradePickaxeWithBlock(Pickaxe pick, int32_t numOfLevels);
}  // namespace GameData
