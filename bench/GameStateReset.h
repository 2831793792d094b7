#pragma once
// A fresh game state for a benchmark: the engine on the manual clock, a new player, the default
// balance and block catalogue, Plain in play with its blocks, and a fixed random seed.
#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxeController.h"
#include "progression/RecordsController.h"
#include "state/Damage.h"
#include "state/EconomyLinks.h"
#include "state/GameBalance.h"
#include "state/GameData.h"
#include "state/StatController.h"

namespace bench {

inline void ResetGameState() {
    engine::Debug::SetQuiet(true);
    engine::Engine::ResetForTests();
    engine::Clock::UseManual();
    GameData::ResetForTests();
    GameBalance::ResetForTests();
    StatController::ResetForTests();
    PickaxeController::ResetForTests();
    Damage::ResetForTests();
    EconomyLinks::ResetForTests();
    RecordsController::ResetFreshData();
    BlockCatalog::ResetForTests();
    BlockCatalog::RegisterResources();
    BiomeController::ResetForTests();
    BiomeController::Init();
    BiomeController::CurrentBiome().InitBlockData();
    StandInCalls::Clear();
    ResourceManager::rand.Seed(1);
}

} // namespace bench
