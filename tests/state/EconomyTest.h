#pragma once
// Fixture of the economy tests: a new player on the default balance, Wood equipped, no stats.
#include "events/EventController.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/Damage.h"
#include "state/EconomyLinks.h"
#include "state/GameBalance.h"
#include "state/GameData.h"
#include "state/IdleDamageController.h"
#include "state/StatController.h"
#include "support/EngineTest.h"

namespace tw::test {

class EconomyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        GameData::ResetForTests();
        GameBalance::ResetForTests();
        StatController::ResetForTests();
        PickaxeController::ResetForTests();
        Damage::ResetForTests();
        IdleDamageController::ResetForTests();
        EconomyLinks::ResetForTests();
        PrestigeController::Level = 0;
        RecordsController::ResetFreshData();
        EventController::ACTIVE_SEASON = SpecialEvent::None;
        BiomeController::Init();
        BiomeController::CurrentBiome().InitBlockData();
    }
    static double DoubleRecord(Record r) { return RecordsController::GetDoubleRecord(r); }
    static void SetStat(Stat stat, float value) { StatController::CalculatedStats[stat] = value; }
};

} // namespace tw::test
