#pragma once
// One block kind of a biome's table, and also the block standing in front of the player. Base
// health and the three weights are design data; health left, the touched flag and the tag are
// run-time state; the look and sounds are copied from the kind's resource record. Records are
// shared by reference (BlockRef): the same record may be a list row, the current block and a
// queued block at once, and every place sees the same health.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mining/BlockIndex.h"
#include "mining/BlockScriptableObject.h"

class Block {
public:
    BlockIndex BlockType{};
    double BlockBaseHealth = 0.0;
    int32_t BlockBaseWeight = 0;
    float BlockBaseLuckWeight = 0.0f;
    double BlockCurrentHealth = 0.0;
    int32_t BlockCurrentWeight = 0;
    bool hasPlayerInteracted = false;
    std::string blockTag;
    // Clip names under "Audio/Blocks/".
    std::vector<std::string> BlockDigAudio;
    std::vector<std::string> BlockBreakAudio;
    std::vector<BlockMaterial> BlockBreakMaterial;
    ::BlockMesh BlockMesh;
    std::vector<BlockMaterial> BlockWallMaterial;
    std::optional<BlockMaterial> BlockWallMaterialBlacklist;
    ::BlockBreakType BlockBreakType = ::BlockBreakType::Single;
    std::optional<BlockMaterial> LastBlockWallSet;
    std::shared_ptr<BlockScriptableObject> blockToUse;

    static constexpr const char* kAudioPathPrefix = "Audio/Blocks/";

    // The draw weight at a luck value: base weight + luck x luck weight, in single precision and
    // truncated toward zero.
    int32_t WeightForLuck(float luck) const;
    // Copies look and sounds from the kind's resource record; a kind without one keeps its look.
    void LoadBlockResource();
    // LoadBlockResource, then the block is whole again.
    void UpdateStats();
    // The colour the placeholder art paints the block in: its first wall material, else grey.
    engine::Color DisplayColor() const;
};

using BlockRef = std::shared_ptr<Block>;
