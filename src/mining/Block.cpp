#include "mining/Block.h"

#include <cmath>

#include "engine/LegacyArithmetic.h"
#include "mining/BlockCatalog.h"

int32_t Block::WeightForLuck(float luck) const {
    const float weight = static_cast<float>(BlockBaseWeight) + luck * BlockBaseLuckWeight;
    // Truncated as older builds did, so the same luck draws the same blocks.
    return engine::legacy::TruncToInt32(weight);
}

void Block::LoadBlockResource() {
    std::shared_ptr<BlockScriptableObject> record = BlockCatalog::GetBlockResource(BlockType);
    // Rebuilding a list dresses every row again; a record already copied is not copied twice.
    if (!record || record == blockToUse) return;
    blockToUse = record;
    BlockDigAudio = record->BlockDigAudio;
    BlockBreakAudio = record->BlockBreakAudio;
    BlockBreakMaterial = record->BlockBreakMaterial;
    BlockMesh = record->BlockBreakMesh;
    BlockWallMaterial = record->BlockWallMaterial;
    BlockBreakType = record->BlockBreakType;
    BlockWallMaterialBlacklist = record->BlackListBlockMaterial;
}

void Block::UpdateStats() {
    LoadBlockResource();
    BlockCurrentHealth = BlockBaseHealth;
}

engine::Color Block::DisplayColor() const {
    if (!BlockWallMaterial.empty()) return BlockWallMaterial.front().color;
    return {0.5f, 0.5f, 0.5f, 1.0f};
}
