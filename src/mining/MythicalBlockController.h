#pragma once
// The mythical machines. Not built yet (a stand-in): no machine can be placed, so they add nothing
// to the income and the gear store sells none; their saved levels and the conqueror's gift are kept and given back to the save;
// the two digest texts are final.
#include <map>
#include <string>
#include <vector>

#include "mining/MythicalStruct.h"

struct MythicalItemDefinition;

class MythicalBlockController {
public:
    static inline bool GiftOfConquerorPending = false;
    // The loader's check of a pending gift: the gift waits for the player to collect it, so there
    // is nothing to do.
    static void CheckForGiftOfConqueror() {}

    // The sum over the machines of each one's share per prestige times its level.
    static double GetTotalMythicalPPSItemValues();

    // The machines as the gear store shows them: the built-in price, the saved level, the name.
    static const std::map<MythicalPPSItemType, MythicalItemDefinition>& MythicalItemDefinitions();
    // Whether a level can be bought now; a stand-in: no machine can be placed yet, so none is sold.
    static bool CanUpgradeItem(MythicalPPSItemType itemType);
    // Picks per second gained by reaching nextLevel; 0 while the machines add nothing.
    static double GetAdditionalPPSForMythicalItemNextLevel(MythicalPPSItemType itemType, int32_t nextLevel);
    // Raises the machine a level when it may be raised (never while no machine can be placed).
    static void UpgradeMythicItem(MythicalPPSItemType itemType);

    static std::vector<MythicalStruct> SerializeMythicItems() { return saved_; }
    static void DeserializeMythicItems(const std::vector<MythicalStruct>& items) { saved_ = items; }
    // The save digest's share of the machines: each entry's level then its type's name.
    static std::string GenerateRealStringFromSerializing(const std::vector<MythicalStruct>& items);
    // A fixed text the save digest also takes; it never changes, or every save would fail its check.
    static std::string GenerateStringFromSerializing();
    // A new game: no machine placed.
    static void Reset();
    static void ResetForTests() {
        saved_.clear();
        GiftOfConquerorPending = false;
    }

private:
    static inline std::vector<MythicalStruct> saved_{};
};
