#pragma once
// Fixture of the save tests: a new player on the default balance (the economy fixture, over the
// one game-state reset, which also empties what the stand-ins keep for the save).
#include "core/StandInCalls.h"
#include "state/EconomyTest.h"
#include "support/FakeAnalytics.h"

namespace tw::test {

class SaveTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StandInCalls::Clear();
        analytics = &FakeAnalytics::Install();
    }
    // How many analytics events of that name have reached the fan-out.
    int Events(const std::string& name) const { return analytics->Count(name); }
    FakeAnalytics* analytics = nullptr;
};

} // namespace tw::test
