#pragma once
// The boss items of the gear store. Not built yet (a stand-in): of the item records there is
// only their income, the item's level (GameData::bossItemLevels) times the balance's rate.
#include "state/Struts.h"

class BossPPSItemData {
public:
    explicit BossPPSItemData(Struts::BossPPSItem item) : item(item) {}

    Struts::BossPPSItem item;

    // Level x GameBalance::BossItemPPSPerLevel of the item, or x 100 when the table lacks it.
    double GetPPS() const;
};
