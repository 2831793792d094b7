#pragma once
// Fixture of the power tests: the main scene around the mining field on a one-kind biome (every
// break is Dirt), a pickaxe's model made from its template, and the breaks' times and the kill
// feed's counts read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "mining/MainSceneMiningTest.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"

namespace tw::test {

class PowersTest : public MainSceneMiningTest {
protected:
    using PPC = PickaxePowerController;
    using PS = PPC::PowerState;

    void SetUp() override {
        MainSceneMiningTest::SetUp();
        SetTable(Biomes::Plain, {{BlockIndex::Dirt, 100}});
        field->OnBlockBreak.Add(engine::Delegate<void(BlockIndex)>::Keyed(
            this, 1, [this](BlockIndex) { breakTimes.push_back(engine::Time::time); }));
    }

    // A copy of the pickaxe's model template, as the swap makes it, a frame later.
    engine::GameObject* Model(Pickaxe p) {
        auto tmpl = engine::Resources::Load<engine::Template>(PickaxeGO_Controller::ModelPath(p));
        EXPECT_NE(tmpl, nullptr);
        engine::GameObject* model = engine::Object::Instantiate(*tmpl);
        Frames(1);
        return model;
    }
    // The gaps between the breaks seen so far (the first from `from`).
    std::vector<float> Gaps(float from) const {
        std::vector<float> out;
        for (float t : breakTimes) {
            out.push_back(t - from);
            from = t;
        }
        return out;
    }
    // The counts of the kill-feed lines now shown.
    std::vector<int> FeedCounts() const {
        std::vector<int> out;
        for (const std::string& line : Lines()) out.push_back(std::stoi(line.substr(line.rfind('+') + 1)));
        return out;
    }

    std::vector<float> breakTimes;
};

// The first gaps, each within a frame and a half of what it should be.
inline void ExpectGaps(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_GE(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.5f / 60) << "gap " << i;
}

} // namespace tw::test
