/*
 * Lists the gear groups once, as a macro of name and value pairs that TW_ENUM expands into the
 * int32_t enum GearGroup.
 */
#pragma once
// The groups of the gear screens, in display order. A biome group's value minus 2 is its biome.
#include <cstdint>

#include "engine/Enum.h"

// The biome groups fill 2 to 17 without a gap, which the subtraction relies on: BiomeCave is 5, so
// its biome is 3. A group inserted among them would shift the biomes after it. Values 0, 1 and 18
// upwards are not biomes and must not go through that conversion.
#define TW_GEAR_GROUP_MEMBERS(X) \
    X(Armor, 0)                \
    X(Weapons, 1)              \
    X(BiomePlain, 2)           \
    X(BiomeDesert, 3)          \
    X(BiomeTundra, 4)          \
    X(BiomeCave, 5)            \
    X(BiomeNether, 6)          \
    X(BiomeMesa, 7)            \
    X(BiomeJungle, 8)          \
    X(BiomeOcean, 9)           \
    X(BiomeMoon, 10)           \
    X(BiomeMars, 11)           \
    X(BiomeVolcano, 12)        \
    X(BiomeTwilightForest, 13) \
    X(BiomeTheEnd, 14)         \
    X(BiomeWasteland, 15)      \
    X(BiomeSky, 16)            \
    X(BiomeRudaviduvOrav, 17)  \
    X(Boss, 18)                \
    X(BossPPSItems, 19)        \
    X(Treasures, 20)           \
    X(SeasonHalloween, 21)     \
    X(SeasonHarvest, 22)       \
    X(SeasonLucky, 23)         \
    X(SeasonWinter, 24)        \
    X(SeasonEggHunt, 25)       \
    X(Companions, 26)          \
    X(Legacy, 27)              \
    X(RareKeys, 28)            \
    X(MythicalItems, 29)       \
    X(SeasonBossRush, 30)      \
    X(SeasonParty, 31)         \
    X(SeasonHeart, 32)

TW_ENUM(GearGroup, int32_t, TW_GEAR_GROUP_MEMBERS)
