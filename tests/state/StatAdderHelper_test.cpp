// A stat adder adds its one modifier and takes off every helper's modifiers when it goes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Object.h"
#include "mining/BiomeController.h"
#include "state/GameBalance.h"
#include "state/StatController.h"
#include "support/EngineTest.h"
#include "ui/StatAdderHelper.h"
#include "ui/UIPickCount.h"

namespace {

// The fixture sets up helpers and reads back the calculated stats. ApplyStat and RemoveStat are
// called by hand in the tests.
class StatAdderHelperTest : public tw::test::EngineTest {
protected:
    // StatToUse and StatValue are set after AddComponent, so code that runs while the component is
    // being added does not see them yet.
    static StatAdderHelper* Helper(Stat stat, float value) {
        auto* h = engine::GameObject::Create("StatAdder")->AddComponent<StatAdderHelper>();
        h->StatToUse = stat;
        h->StatValue = value;
        return h;
    }
    static float Value(Stat stat) { return StatController::CalculatedStats[stat]; }
};

// 2 and 5 on Luck give 5, not 7, because the second ApplyStat replaces the first one's modifier.
TEST_F(StatAdderHelperTest, HelpersShareOneSourceAndOneRemovalTakesAll) {
    StatAdderHelper* luck = Helper(Stat::Luck, 2.0f);
    StatAdderHelper* luck2 = Helper(Stat::Luck, 5.0f);
    StatAdderHelper* chest = Helper(Stat::ChestFindCount, 3.0f);
    luck->ApplyStat();
    luck2->ApplyStat();
    chest->ApplyStat();
    EXPECT_FLOAT_EQ(Value(Stat::Luck), 5.0f);  // one shared modifier: the later value wins
    EXPECT_FLOAT_EQ(Value(Stat::ChestFindCount), 3.0f);
    EXPECT_FALSE(UIPickCount::PPSMulitplierEnabled);

    engine::Object::Destroy(luck->gameObject());
    // The values are read only after a frame has run, which gives the destroy time to take effect.
    // The chest helper is still alive, yet its 3 goes too.
    Frames(1);
    EXPECT_FLOAT_EQ(Value(Stat::Luck), 0.0f);
    EXPECT_FLOAT_EQ(Value(Stat::ChestFindCount), 0.0f);
}

TEST_F(StatAdderHelperTest, PicksPerSecondAdderLightsTheCounter) {
    // Only this stat lights the counter; Luck and ChestFindCount leave it dark in the test above.
    StatAdderHelper* pps = Helper(Stat::OverallPPSPercent, 50.0f);
    pps->ApplyStat();
    EXPECT_TRUE(UIPickCount::PPSMulitplierEnabled);
    EXPECT_FLOAT_EQ(Value(Stat::OverallPPSPercent), 50.0f);
    pps->RemoveStat();
    EXPECT_FALSE(UIPickCount::PPSMulitplierEnabled);
    EXPECT_FLOAT_EQ(Value(Stat::OverallPPSPercent), 0.0f);
}

} // namespace
