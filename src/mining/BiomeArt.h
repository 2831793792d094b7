#pragma once
// The biome backdrops of the placeholder art: "Textures/Biomes/<biome>/Backdrop" is a picture in
// the biome's colours with its own skyline, drawn behind the mining field, so a switch of biome
// shows at once. Other paths under the folder stay absent.
#include <optional>
#include <string>

#include "engine/art/BackdropArt.h"
#include "mining/Biomes.h"

class BiomeArt {
public:
    static constexpr const char* kFolder = "Textures/Biomes/";
    static constexpr const char* kBackdropName = "/Backdrop";

    static void Register();

    static std::string BackdropPath(Biomes biome);
    static engine::art::BackdropLook LookOf(Biomes biome);
};
