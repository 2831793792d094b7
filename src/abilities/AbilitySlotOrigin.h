#pragma once
// Where an extra ability or artifact slot came from, for code that names it without the ability
// controller (the saved slot records). AbilityController derives from this, so
// AbilityController::OriginSlot is the same type.
#include <cstdint>

#include "engine/Enum.h"

#define TW_ABILITY_CONTROLLER_ORIGIN_SLOT_MEMBERS(X) X(SkillTree, 0) X(EnderShop, 1)

struct AbilitySlotOrigins {
    // Where an extra ability or artifact slot came from.
    TW_NESTED_ENUM(OriginSlot, int32_t, TW_ABILITY_CONTROLLER_ORIGIN_SLOT_MEMBERS)
};
