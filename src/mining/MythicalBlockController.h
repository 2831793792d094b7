#pragma once
// The mythical machines. Not built yet (a stand-in): no machine can be placed, so they add nothing
// to the income; their saved levels and the conqueror's gift are kept and given back to the save;
// the two digest texts are final.
#include <string>
#include <vector>

#include "mining/MythicalStruct.h"

class MythicalBlockController {
public:
    static inline bool GiftOfConquerorPending = false;
    // The loader's check of a pending gift: the gift waits for the player to collect it, so there
    // is nothing to do.
    static void CheckForGiftOfConqueror() {}

    // The sum over the machines of each one's share per prestige times its level.
    static double GetTotalMythicalPPSItemValues();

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
