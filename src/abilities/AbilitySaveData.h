#pragma once
// The saved forms of the abilities: one owned ability, and one extra ability or artifact slot.
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/AbilitySlotOrigin.h"
#include "abilities/AbilityType.h"
#include "abilities/BucketState.h"
#include "engine/Enum.h"

struct AbilityContainerStruct {
    int32_t level = 0;
    int32_t quantity = 0;
    int32_t usages = 0;
    AbilityType abilityType = AbilityType::Drill;
    bool isNew = false;

    // Level, cards, type and uses (not the new flag), as the save's integrity text takes them.
    std::string StringConcat() const {
        return std::to_string(level) + std::to_string(quantity) + std::string(engine::EnumName(abilityType)) +
               std::to_string(usages);
    }
};

struct AbilitySlotStruct {
    bool IsUnlocked = false;
    AbilitySlotOrigins::OriginSlot originSlot = AbilitySlotOrigins::OriginSlot::SkillTree;

    std::string StringConcat() const {
        return std::string(IsUnlocked ? "True" : "False") + std::string(engine::EnumName(originSlot));
    }
};

// The save digest's text of the abilities, for the digest, which names it without the ability
// controller. AbilityController derives from this, so AbilityController::GenerateSerializedString
// is the same function.
struct AbilitySaveTexts {
    // Each container's text, each ability slot's, each artifact slot's, then the bucket's state.
    static std::string GenerateSerializedString(const std::vector<AbilityContainerStruct>& containers,
                                                const std::vector<AbilitySlotStruct>& abilitySlots,
                                                BucketStates::BucketState bucketState,
                                                const std::vector<AbilitySlotStruct>& artifactSlots);
};
