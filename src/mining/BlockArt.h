#pragma once
// The block pictures of the placeholder art. Every path under BlockCatalog::kTexturePathPrefix
// is painted from the kind's resource record (its material family, the rock an ore sits in) and
// the colour of the material the path names; "Cracks/<frame>" under the same prefix are the crack
// overlay's frames. A path that names no kind or material of the records stays absent.
//
//   Textures/Blocks/Stone              the block's own picture (icon, single wall, first frame)
//   Textures/Blocks/Stone/StoneWallB   another of its materials
//   Textures/Blocks/Cracks/4           crack frame 4 of 0..9
#include <cstdint>
#include <optional>
#include <string>

#include "engine/art/TileArt.h"

class BlockArt {
public:
    static constexpr const char* kCrackFolder = "Cracks/";

    // Registers the painter of the prefix (call after BlockCatalog::RegisterResources).
    static void Register();

    static std::string CrackPath(int32_t frame);
    // The look a path (without the prefix) paints; nothing for a path without a picture.
    static std::optional<engine::art::TileLook> LookFor(const std::string& rest);
};
