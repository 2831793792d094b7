/*
 * Joins the abilities' saved state into one text without separators, in a fixed order that the
 * digest depends on.
 */
#include "abilities/AbilitySaveData.h"

#include "engine/Enum.h"

std::string AbilitySaveTexts::GenerateSerializedString(const std::vector<AbilityContainerStruct>& containers,
                                                       const std::vector<AbilitySlotStruct>& abilitySlots,
                                                       BucketStates::BucketState bucketState,
                                                       const std::vector<AbilitySlotStruct>& artifactSlots) {
    std::string out;
    // Level 3, 12 cards, Drill and 5 uses give "312Drill5"; reordering the containers changes the
    // text.
    for (const auto& c : containers) out += c.StringConcat();
    for (const auto& s : abilitySlots) out += s.StringConcat();
    for (const auto& s : artifactSlots) out += s.StringConcat();
    out += engine::EnumName(bucketState);
    return out;
}
