#pragma once
// The three skill trees.
#include <cstdint>

#include "engine/Enum.h"

#define TW_SKILL_TREE_MEMBERS(X) \
    X(Player, 0) \
    X(Chest, 1)  \
    X(Idle, 2)

TW_ENUM(SkillTree, int32_t, TW_SKILL_TREE_MEMBERS)
