#include "mining/Block.h"

#include <cmath>

#include "mining/BlockCatalog.h"

int32_t Block::WeightForLuck(float luck) const {
    const float weight = static_cast<float>(BlockBaseWeight) + luck * BlockBaseLuckWeight;
    // A weight outside the int32 range becomes int32's minimum, as older builds computed it, so
    // the same luck draws the same blocks; never an undefined conversion.
    if (!(weight > -2147483649.0f && weight < 2147483648.0f)) return INT32_MIN;
    return static_cast<int32_t>(weight);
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
