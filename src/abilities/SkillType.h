/*
 * Defines the skill numbers that serve both as enum values and as positions in the saved level
 * array. One member list feeds the enum macro, so a skill is added in a single place.
 */
#pragma once
// The skills of the three skill trees; saved skill levels are indexed by the number.
#include <cstdint>

#include "engine/Enum.h"

// Keep the existing numbers: moving one would make a saved level count for another skill.
// UnlockHopper, for instance, reads entry 30; in an array of 30 entries, which ends at 29, it
// reads as level 0.
#define TW_SKILL_TYPE_MEMBERS(X) \
    X(UnlockCrit, 0)                \
    X(PickDamage, 1)                \
    X(CritChance, 2)                \
    X(CritDamage, 3)                \
    X(LuckPercent, 4)               \
    X(MobSpawn, 5)                  \
    X(PickaxePowerDuration, 6)      \
    X(PickaxePowerCooldown, 7)      \
    X(StoreDiscount, 8)             \
    X(AddAbilitySlot, 9)            \
    X(BlockAdder, 10)               \
    X(ChestFindCount, 11)           \
    X(ChestBlocks, 12)              \
    X(ChestBlockQuantity, 13)       \
    X(ChestAbilityFind, 14)         \
    X(ChestPickaxeFind, 15)         \
    X(ChestArtifactFind, 16)        \
    X(ChestCompanionFind, 17)       \
    X(ChestRareFind, 18)            \
    X(ChestUpgradeFind, 19)         \
    X(ChestInstantUnlock, 20)       \
    X(ChestInstantUnlockChance, 21) \
    X(ChestRareGuarantee, 22)       \
    X(OverallPPSBoost, 23)          \
    X(ArmorPPSBoost, 24)            \
    X(WeaponsPPSBoost, 25)          \
    X(CompanionPPSBoost, 26)        \
    X(BiomeItemsPPSBoost, 27)       \
    X(TreasuresPPSBoost, 28)        \
    X(ChestMobSpawn, 29)            \
    X(UnlockHopper, 30)             \
    X(HopperEfficiency, 31)         \
    X(UnlockFurnace, 32)            \
    X(FurnaceDuping, 33)            \
    X(FurnaceDupingChance, 34)      \
    X(MobDropAdder, 35)             \
    X(FurnaceSpeed, 36)             \
    X(FurnaceRecipeDiscount, 37)    \
    X(ArtifactUpgradeCost, 38)      \
    X(ArtifactTrashDuping, 39)

// The member names matter too, as skill records are registered under them as "SkillData/<skill>".
TW_ENUM(SkillType, int32_t, TW_SKILL_TYPE_MEMBERS)
