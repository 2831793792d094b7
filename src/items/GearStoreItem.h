#pragma once
// One row of the gear store: what it sells (armour or weapon level, biome item, seasonal
// treasure, store powerup, mythical machine or boss item), whether it is on sale now, its texts,
// price and pictures. Shared by reference between GameData::GearStoreItemList, the store's
// display list and the row on screen; UpdateItem refreshes it from the player state. Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chests/ItemCost.h"
#include "engine/Math.h"
#include "state/Struts.h"

class GearStoreItem {
public:
    GearStoreItem(Struts::ItemType type, int32_t index);

    Struts::ItemType iType;
    int32_t itemIndex;              // the item within the enumeration of its kind
    bool skipped = false;           // not on sale now; cleared at the start of every refresh
    bool showGUIpop = false;        // a successful purchase flies the icon to the HUD
    bool firstLoad = true;          // until the first complete refresh of the row
    int32_t level = 0;              // the level the texts were built for
    int32_t nextLevel = 0;          // the level the buy button purchases
    std::optional<ItemCost> iCost;  // the next purchase's price, absent for a row without one
    bool usesSpecialSubLabelColor = false;
    engine::Color SpecialSubLabelColor = engine::Color::White();
    bool useLoc = false;            // the name is a term (else the plain label)
    bool multiTermName = false;     // the name is composed of multiTerms
    std::string nameLocKey;
    std::vector<std::string> multiTerms;  // translated parts of a composed name
    std::string label;
    std::string subLabel;           // the effect line
    std::string costLabel;          // the price text on the button
    std::string costLabelDenomenator;
    std::string blockImg;           // picture paths
    std::string itemImg;
    std::string glowImg;
    engine::Color GlowColor{0, 0, 0, 0};
    int32_t originalListIndex = 0;  // position in GameData::GearStoreItemList when the list was built

    // Refreshes the row's level, texts and price from the player state.
    void UpdateItem();
    // True without a price, else when the price's currency held covers it.
    bool affordable() const;
    // The price text: "held/price" while short, the price otherwise (runic always the price).
    void UpdateCostProgress();
    bool RunicPriced() const { return iCost && iCost->currencyBlock == BlockIndex::Runic; }

private:
    void UpdateEquipment();
    void UpdateBiomeItem();
    void UpdateSeasonalTreasure();
    void UpdatePowerup();
    void UpdateMythical();
    void UpdateBossItem();
    // Ends a refresh that did not return early.
    void Complete();
};
