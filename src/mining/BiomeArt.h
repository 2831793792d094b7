#pragma once
// The biome backdrops of the placeholder art: "Textures/Biomes/<biome>/Backdrop" is a picture in
// the biome's colours with its own skyline, drawn behind the mining field, so a switch of biome
// shows at once; "Textures/Biomes/Snow/BackdropWinter" is the Snow's in a winter event (its map
// cell wears it). Other paths under the folder stay absent.
#include <optional>
#include <string>

#include "engine/art/BackdropArt.h"
#include "mining/Biomes.h"

class BiomeArt {
public:
    static constexpr const char* kFolder = "Textures/Biomes/";
    static constexpr const char* kBackdropName = "/Backdrop";
    static constexpr const char* kWinterName = "Winter";  // after the Snow's backdrop

    static void Register();

    static std::string BackdropPath(Biomes biome);
    static std::string WinterBackdropPath();
    static engine::art::BackdropLook LookOf(Biomes biome);
};
