#pragma once
// The saved forms of the abilities: one owned ability, and one extra ability or artifact slot.
#include <cstdint>
#include <string>

#include "abilities/AbilityController.h"
#include "abilities/AbilityType.h"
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
    AbilityController::OriginSlot originSlot = AbilityController::OriginSlot::SkillTree;

    std::string StringConcat() const {
        return std::string(IsUnlocked ? "True" : "False") + std::string(engine::EnumName(originSlot));
    }
};
