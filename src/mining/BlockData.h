#pragma once
// The design record of a block kind: what the block is (icon, category flags, biome, seasons,
// furnace recipe). Loaded by path from "ScriptableObjects/BlockData/" + the kind's name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "events/SpecialEvent.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "mining/BlockScriptableObject.h"

// One line of a furnace recipe: `number` blocks of `block` per block crafted.
struct FurnaceRecipeComponent {
    BlockIndex block = BlockIndex::Dirt;
    int32_t number = 0;
    bool operator==(const FurnaceRecipeComponent&) const = default;
};

class BlockData : public engine::Asset {
public:
    BlockIndex BlockType = BlockIndex::Dirt;
    std::string Icon;                          // sprite name; empty when the record has none
    std::optional<BlockMaterial> IconMaterial; // material of the low-quality break effect
    Biomes BiomeAffinity = Biomes::Plain;
    bool DropsInChest = false;
    bool isRareBlock = false;
    bool IsSeasonal = false;
    std::vector<SpecialEvent> Seasons;
    int32_t OrderRank = 0;
    bool isSpecialBlock = false;
    bool isMythicalBlock = false;
    bool isBossSoul = false;
    bool HasRecipe = false;
    std::vector<FurnaceRecipeComponent> FurnaceRecipe;
    int32_t _furnaceConvertDuration = 0;       // seconds, before scaling
    bool DustedOnPrestige = false;
    std::string SeasonalNote = "Note: Seasonals will never dust during their season";

    // The craft time of one block with the balance in force (GameBalance FurnaceTimerScalar).
    int32_t FurnaceConvertDuration() const;
    // The stored duration when the scalar is exactly 1, else floor(duration x scalar) in single
    // precision (90 s at 0.33 gives 29).
    int32_t FurnaceConvertDuration(float furnaceTimerScalar) const;

    bool InSeason(SpecialEvent specialEvent) const;

    // Authoring checks; nothing in the game acts on their result.
    bool ValidateIcon() const { return !Icon.empty(); }
    bool ValidateIconMaterial() const { return IconMaterial.has_value(); }
    bool ValidateBlockConfig() const { return !(isSpecialBlock && isMythicalBlock); }
    bool ValidationCheck() const { return ValidateIcon() && ValidateIconMaterial() && ValidateBlockConfig(); }
};
