/*
 * Defines the stat enumeration from one X-macro list, so names and numbers are written in a single
 * place and the enum macro takes both from there. StatController walks the resulting values to
 * recalculate each stat in turn.
 */
#pragma once
// The player stats; StatController keeps modifiers keyed by stat and source.
#include <cstdint>

#include "engine/Enum.h"

// Every row gives its number explicitly, from 0 to 36 without a gap, so moving a row leaves its
// value unchanged. A new stat takes the next free number, and every row but the last needs the
// trailing backslash.
#define TW_STAT_MEMBERS(X) \
    X(Luck, 0)                      \
    X(ActiveDamage, 1)              \
    X(PassiveDamage, 2)             \
    X(CriticalChance, 3)            \
    X(CriticalDamage, 4)            \
    X(PickPowerCooldown, 5)         \
    X(PickPowerDuration, 6)         \
    X(BlockAdder, 7)                \
    X(StoreDiscount, 8)             \
    X(OverallPPSPercent, 9)         \
    X(ArmorPPSPercent, 10)          \
    X(WeaponPPSPercent, 11)         \
    X(CompanionPPSPercent, 12)      \
    X(TreasurePPSPercent, 13)       \
    X(BiomeItemPPSPercent, 14)      \
    X(HopperEfficiency, 15)         \
    X(MobSpawn, 16)                 \
    X(ChestMobSpawn, 17)            \
    X(ChestFindCount, 18)           \
    X(ChestNumOfBlockDrops, 19)     \
    X(ChestBlockQuantities, 20)     \
    X(ChestRareBlockFind, 21)       \
    X(ChestAbilityFind, 22)         \
    X(ChestPickaxeFind, 23)         \
    X(ChestArtifactFind, 24)        \
    X(ChestCompanionFind, 25)       \
    X(ChestUpgradeFind, 26)         \
    X(ChestInstantUnlockChance, 27) \
    X(BlockMultiplier, 28)          \
    X(FurnaceDupeChance, 29)        \
    X(MobDropAdder, 30)             \
    X(FurnaceTimers, 31)            \
    X(TempPPSBoostPercent, 32)      \
    X(FurnaceRecipeDiscount, 33)    \
    X(ArtifactUpgradeDiscount, 34)  \
    X(TempFurnaceTimers, 35)        \
    X(ArtifactTrashDupeChance, 36)

TW_ENUM(Stat, int32_t, TW_STAT_MEMBERS)
