#include "mining/BiomeController.h"

namespace {
Biome& Current() {
    static Biome current(Biomes::Plain);
    return current;
}
} // namespace

void BiomeController::Init() { Current() = Biome(Biomes::Plain); }

Biome& BiomeController::CurrentBiome() { return Current(); }
