#pragma once
// One candidate of the pickaxe store: whether its pickaxe is offered now (biome reached, blocks
// held, season) and, while it is, its display texts and its price. A plain object owned by the
// store tab; main thread only. The price is taken afresh from the catalogue at every refresh, so
// an event price or a new store discount is shown and charged as it stands now.
#include <cstdint>
#include <optional>
#include <string>

#include "chests/ItemCost.h"
#include "pickaxes/Pickaxe.h"

class PickaxeStoreRow {
public:
    Pickaxe pick = Pickaxe::Wood;
    std::string labelTerm;
    std::string strRank, critStr;
    std::string costLabelSuffix;
    std::string powIcon;          // the power icon without outline
    std::string currencyCostTex;  // the icon of the price's block
    std::optional<ItemCost> iCost;
    bool skipped = false;
    bool firstLoad = true;
    bool isSeasonalSkip = false;
    int32_t originalListIndex = 0;

    explicit PickaxeStoreRow(Pickaxe p);

    // Works out whether the pickaxe is offered now and, when it is, its texts and price.
    void UpdateItem();
    void UpdateCostProgress();
    // True without a price; else whether the player holds the price's block in full.
    bool IsAffordable() const;

    // What the player holds of a price's block: the runic display count for runic.
    static int32_t HeldForPrice(const ItemCost& cost);
};
