#pragma once
// The pickaxe pictures of the placeholder art, served at the catalogue's picture paths
// ("Textures/Pickaxes/pickaxe_<lower-case name>_<texture level 1..9>", "_gui" appended for a menu
// picture) and the glow halo at kGlowPath. A pickaxe's look comes from what the game knows of it:
// the head takes the colour of the block it is named after (else a colour hashed from its name),
// the shape follows its name and blueprint (pickaxes with damage of their own are picks whose head
// grows with their rank; the others are hammers, axes, mattocks, wands or prongs), and the grip's
// wrapping shows the texture level.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/art/ToolArt.h"
#include "pickaxes/Pickaxe.h"

class PickaxeArt {
public:
    static constexpr const char* kFolder = "Textures/Pickaxes/";
    static constexpr const char* kGlowPath = "Textures/Pickaxes/glow";
    static constexpr int32_t kTextureLevels = 9;

    // Works out every pickaxe's look from the block records and the balance in force, notes which
    // pickaxes have a menu picture of their own ("_gui", the catalogue's special textures; the
    // others' menus fall back to the plain picture) and registers the painter of kFolder (call
    // after BlockCatalog::RegisterResources).
    static void Register();

    static std::string PicturePath(Pickaxe p, int32_t textureLevel, bool gui);
    // The look a path (without kFolder) paints; nothing for a path without a picture.
    static std::optional<engine::art::ToolLook> LookFor(const std::string& rest);
};
