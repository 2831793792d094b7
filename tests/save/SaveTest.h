#pragma once
// Fixture of the save tests: a new player on the default balance (the economy fixture), the save
// holders of the features not built yet emptied, and the save hub unbound.
#include "core/StandInCalls.h"
#include "mining/BiomeController.h"
#include "progression/MissionController.h"
#include "save/SaveSystem.h"
#include "save/SavedState.h"
#include "services/Analytics.h"
#include "state/EconomyTest.h"

namespace tw::test {

class SaveTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ResetSave();
    }
    void TearDown() override {
        ResetSave();
        EconomyTest::TearDown();
    }
    static void ResetSave() {
        SavedState::ResetHoldersForTests();
        MissionController::ResetForTests();
        SaveSystem::ResetForTests();
        Analytics::ResetForTests();
        StandInCalls::Clear();
    }
    // How many analytics events of that name have reached the fan-out.
    static int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : Analytics::LoggedEvents()) n += e.name == name;
        return n;
    }
};

} // namespace tw::test
