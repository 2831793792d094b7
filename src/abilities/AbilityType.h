#pragma once
// The abilities. None marks an empty ability slot in saves and arguments.
#include <cstdint>
#include <optional>

#include "engine/Enum.h"

#define TW_ABILITY_TYPE_MEMBERS(X) \
    X(Drill, 0)                 \
    X(TNT, 1)                   \
    X(CritChancePotion, 2)      \
    X(EnchantSpell, 3)          \
    X(LuckPotion, 4)            \
    X(BlockDiscovery, 5)        \
    X(Teleport, 6)              \
    X(PotionOfStrength, 7)      \
    X(LightningStrike, 8)       \
    X(Bucket, 9)                \
    X(Potato, 10)               \
    X(BlockRandomizer, 11)      \
    X(PickaxeSharpener, 12)     \
    X(MobDiscovery, 13)         \
    X(Buffer, 14)               \
    X(Reload, 15)               \
    X(StatusEffectStrength, 16) \
    X(None, 17)                 \
    X(PPSBoostPotion, 18)       \
    X(AllStatBoostPotion, 19)   \
    X(Snowball, 20)             \
    X(FrostAura, 21)

TW_ENUM(AbilityType, int32_t, TW_ABILITY_TYPE_MEMBERS)

// In a saved list of slots an ability that names no member reads as an empty slot, so the slots
// behind it keep their places.
constexpr std::optional<AbilityType> UnknownListItem(const AbilityType*) { return AbilityType::None; }
