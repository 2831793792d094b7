#pragma once
// Fixture of the save tests: a new player on the default balance (the economy fixture, over the
// one game-state reset, which also empties what the stand-ins keep for the save).
#include "core/StandInCalls.h"
#include "services/Analytics.h"
#include "state/EconomyTest.h"

namespace tw::test {

class SaveTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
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
