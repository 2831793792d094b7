#pragma once
// One prize-wheel award as a slice category rolls it and the player state grants it; only the
// fields of its award type mean anything, the rest stay zero. Light on purpose: the player
// state's header includes it.
#include <cstdint>
#include <memory>

#include "abilities/AbilityType.h"
#include "chests/ChestSize.h"
#include "engine/Enum.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"
#include "state/Struts.h"

struct ArtifactData;

#define TW_PIE_SLICE_AWARD_TYPE_MEMBERS(X)                                                              \
    X(Block, 0) X(PPSCompanion, 1) X(SeasonalItem, 2) X(ChestTreasure, 3) X(SeasonalTreasure, 4)       \
    X(Pickaxe, 5) X(Egg, 6) X(Artifact, 7) X(Ability, 8) X(Runic, 9) X(Chest, 10)

struct PieSliceAward {
    TW_NESTED_ENUM(PieSliceAwardType, int32_t, TW_PIE_SLICE_AWARD_TYPE_MEMBERS)

    BlockIndex blockType{};
    int32_t blockQuantity = 0;
    Struts::PPSCompanion genPPScompanion{};
    SeasonalItem genSeasonalItem{};
    Struts::ChestTreasure genChestTreasure{};
    SeasonalTreasure genSeasonalTreasure{};
    Pickaxe genPickaxe{};
    bool genEgg = false;
    std::shared_ptr<ArtifactData> genArtifacts{};
    AbilityType generatedAbilities{};
    int32_t abilityQuantity = 0;
    int32_t runicDrop = 0;
    ChestSize chest{};
    PieSliceAwardType awardType{};
};
