#pragma once
// The chest discovery order is shuffled by the game's one seeded generator.
#include "items/SeededRandom.h"

using SubtractiveRandom = SeededRandom;
