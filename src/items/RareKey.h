/*
 * Builds a 32-bit enum of keys from one member list.
 */
#pragma once
// The rare keys.
#include <cstdint>

#include "engine/Enum.h"

#define TW_RARE_KEY_MEMBERS(X) \
    X(Asteroid, 0)

TW_ENUM(RareKey, int32_t, TW_RARE_KEY_MEMBERS)
