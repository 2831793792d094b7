#pragma once
// The discovery wheel's slices. Not built yet: only the slice that the player state pays out;
// the wheel, its categories and their rolls arrive with the wheel.
#include <cstdint>

#include "abilities/AbilityType.h"
#include "chests/ChestSize.h"
#include "engine/Enum.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"

#define TW_PIE_SLICE_AWARD_TYPE_MEMBERS(X)                                                              \
    X(Block, 0) X(PPSCompanion, 1) X(SeasonalItem, 2) X(ChestTreasure, 3) X(SeasonalTreasure, 4)       \
    X(Pickaxe, 5) X(Egg, 6) X(Artifact, 7) X(Ability, 8) X(Runic, 9) X(Chest, 10)

class PieSliceAwardCategory {
public:
    TW_NESTED_ENUM(AwardType, int32_t, TW_PIE_SLICE_AWARD_TYPE_MEMBERS)

    // One slice as the wheel hands it over; only the fields of its award type mean anything.
    struct PieSliceAward {
        AwardType awardType = AwardType::Block;
        BlockIndex blockType = BlockIndex::Dirt;
        int32_t blockQuantity = 0;
        Pickaxe genPickaxe = Pickaxe::Wood;
        AbilityType generatedAbilities = AbilityType::None;
        int32_t abilityQuantity = 0;
        ChestSize chest = ChestSize::iron;
    };
};
