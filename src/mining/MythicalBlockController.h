#pragma once
// The mythical machines. Not built yet: their saved levels and the conqueror's gift are kept and
// given back to the save; the two digest texts are final.
#include <string>
#include <vector>

#include "mining/MythicalStruct.h"

class MythicalBlockController {
public:
    static inline bool GiftOfConquerorPending = false;

    static std::vector<MythicalStruct> SerializeMythicItems() { return saved_; }
    static void DeserializeMythicItems(const std::vector<MythicalStruct>& items) { saved_ = items; }
    // The save digest's share of the machines: each entry's level then its type's name.
    static std::string GenerateRealStringFromSerializing(const std::vector<MythicalStruct>& items);
    // A fixed text the save digest also takes; it never changes, or every save would fail its check.
    static std::string GenerateStringFromSerializing();
    static void ResetForTests() {
        saved_.clear();
        GiftOfConquerorPending = false;
    }

private:
    static inline std::vector<MythicalStruct> saved_{};
};
