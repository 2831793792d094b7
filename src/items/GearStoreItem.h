#pragma once
// One row of the gear store. So far the row knows its item and its place in the list; the
// display data (texts, price, pictures) come with the gear store screens.
#include <cstdint>

#include "state/Struts.h"

class GearStoreItem {
public:
    GearStoreItem(Struts::ItemType type, int32_t index) : iType(type), itemIndex(index) {}

    Struts::ItemType iType;
    int32_t itemIndex;             // the item within the enumeration of its kind
    bool firstLoad = true;         // until the first complete refresh of the row
    int32_t originalListIndex = 0; // position in GameData::GearStoreItemList when the list was built

    // Refreshes the row's level, texts and price from the player state. Not built yet (a
    // stand-in): the rows have no display data until the gear store screens exist.
    void UpdateItem();
};
