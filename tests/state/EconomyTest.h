#pragma once
// Fixture of the economy tests: a new player on the default balance, Wood equipped, no stats,
// the block catalogue and Plain in play with its blocks.
#include "events/EventController.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/IdleDamageController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/Damage.h"
#include "state/GameBalance.h"
#include "state/StatController.h"
#include "support/EngineTest.h"

namespace tw::test {

class EconomyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // As at boot: the block records exist before the biomes dress their blocks.
        BlockCatalog::RegisterResources();
        BiomeController::Init();
        BiomeController::CurrentBiome().InitBlockData();
    }
    static double DoubleRecord(Record r) { return RecordsController::GetDoubleRecord(r); }
    static void SetStat(Stat stat, float value) { StatController::CalculatedStats[stat] = value; }
};

} // namespace tw::test
