#pragma once
// The player state: offers, purchases, the store's power-ups and the runic machine (see
// state/GameData.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameDataTypes.h"
#include "state/Struts.h"
#include "store/AdCostSaveData.h"

struct ItemCost;

namespace GameData {
inline constexpr std::string_view StorePageURL = "https://tunnelwight.example.com/store";

// ---- Saved ----
inline int32_t runicMachineWatchCount{};
inline int32_t runicMachineLastDay{};
inline int32_t specialOfferNextPrompt{};
inline StringList offersPurchased{};
inline int32_t pickFeatureHighlightNextPrompt{};
inline StringList pickaxeFeaturesPurchased{};
inline int64_t lastPurchaseDateUnix{};     // Unix seconds, -1 when none
inline std::vector<AdCostSaveData> adCostsSaveData{};
inline bool subRenewalDismissed{};         // the subscription renewal notice was dismissed
// Digests of the store transactions already paid out, newest last: a purchase the store offers
// again after a restart is not paid twice.
inline StringList iapTransactionsGranted{};

// ---- Run-time ----
inline std::string pickaxeFeaturePayload{};  // the start-up check's featured-pickaxe offer

// ---- Links (state/GameDataSettings.cpp) ----
void OpenAppStore();

// ---- store/: the store's power-ups (GameDataPurchases.cpp) ----
bool StorePowerup_available(Struts::StorePowerups item);
// A refusal changes nothing: a price the player cannot pay plays InsufficientFunds, the
// pickaxe power running (or, for the cooldown refresh, nothing cooling down) shows a popup; an
// unavailable power-up refuses silently.
bool attemptStorePowerupPurchase(Struts::StorePowerups item, const ItemCost& iCost);
// Applies a power-up without paying (also for redeemed codes).
void StorePowerup_Purchase(Struts::StorePowerups item);
}  // namespace GameData
