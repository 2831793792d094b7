#pragma once
// A fresh game state for a benchmark: the whole game reset as a fresh process has it, the engine
// on the manual clock, quiet logging, the block catalogue, Plain in play with its blocks, and a
// fixed random seed.
#include "core/GameStateReset.h"
#include "core/RandomSources.h"
#include "engine/Log.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"

namespace bench {

inline void ResetGameState() {
    engine::Debug::SetQuiet(true);
    ResetAllGameState();
    BlockCatalog::RegisterResources();
    BiomeController::Init();
    BiomeController::CurrentBiome().InitBlockData();
    RandomSources::Seed(1);
}

} // namespace bench
