#pragma once
// The resource record of a block kind: how it looks and sounds when mined. Loaded by path from
// "ScriptableObjects/BlockResources/" + the kind's name (see BlockCatalog).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/art/TileArt.h"
#include "mining/BlockIndex.h"

// How the wall and the broken pieces of a block look.
#define TW_BLOCK_BREAK_TYPE_MEMBERS(X) X(Single, 0) X(Alternative, 1) X(ThreeStiched, 2) X(Animated, 3)
TW_ENUM(BlockBreakType, int32_t, TW_BLOCK_BREAK_TYPE_MEMBERS)

// A material as the placeholder renderer draws it: a name, its colour and the resource path of
// its picture (empty: drawn flat in the colour).
struct BlockMaterial {
    std::string name;
    engine::Color color;
    std::string texture = {};
    bool operator==(const BlockMaterial&) const = default;
};

// The mesh of the broken pieces; the placeholder renderer only needs its name.
struct BlockMesh {
    std::string name;
    bool operator==(const BlockMesh&) const = default;
};

class BlockScriptableObject : public engine::Asset {
public:
    BlockIndex BlockType = BlockIndex::Dirt;
    ::BlockBreakType BlockBreakType = ::BlockBreakType::Single;
    std::vector<std::string> BlockDigAudio;    // clip names
    std::vector<std::string> BlockBreakAudio;  // clip names
    std::vector<BlockMaterial> BlockBreakMaterial;
    BlockMesh BlockBreakMesh;
    // One material, several alternatives, three sections or animation frames, by break type.
    std::vector<BlockMaterial> BlockWallMaterial;
    // A wall material never used over the whole wall; absent for most blocks.
    std::optional<BlockMaterial> BlackListBlockMaterial;
    // The sparkle over a rare block in front; a rare block without exactly five shows none.
    std::vector<engine::Color> SparkleColors;
    // What the placeholder art paints the block's pictures as, and the rock an ore sits in.
    engine::art::TileFamily MaterialFamily = engine::art::TileFamily::Stone;
    engine::Color HostColor{0.49f, 0.49f, 0.49f, 1};

    // None when the list is empty, else a uniformly chosen clip.
    std::optional<std::string> GetRandomDigAudio() const;
    std::optional<std::string> GetRandomBreakAudio() const;

    // Whether a block of this kind can stand in front of the player: at least one dig and one
    // break sound, one break material and one wall material.
    bool CanDress() const;
};
