// The HUD's list of running buffs: the size texts, the lines that show while their buff runs,
// and the list that collapses while nothing is held.
#include "abilities/ui/UIStatusEffectLine.h"

#include <gtest/gtest.h>

#include <limits>

#include "abilities/AbilityController.h"
#include "abilities/StatusEffectController.h"
#include "core/TimerController.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

namespace tw::test {
namespace {

using SEC = StatusEffectController;

// The first test checks the size text as a plain function, without an engine. The second starts
// the list on a bare engine scene, switches buffs on and off through StatusEffectController and
// reads the static lines and width. The width follows a change at once, while the lines catch up
// on their one-second tick.
TEST(UIStatusEffectLineText, TheSizeOfABuffReadsAsAFactorABlockCountOrAPercent) {
    // Whole hundreds of the pick boost read as a factor, 1 plus value / 100, so 200 gives x3 and 0
    // gives x1; 50 and 150 stay percentages. Fractions are cut, so 12.7 gives 12.
    const struct { Stat stat; float value; const char* text; } cases[] = {
        {Stat::TempPPSBoostPercent, 100, "x2"}, {Stat::TempPPSBoostPercent, 200, "x3"},
        {Stat::TempPPSBoostPercent, 0, "x1"},   {Stat::TempPPSBoostPercent, 50, "+50%"},
        {Stat::TempPPSBoostPercent, 150, "+150%"}, {Stat::BlockAdder, 2, "+2"},
        {Stat::Luck, 25, "+25%"},               {Stat::Luck, 12.7f, "+12%"}};
    for (const auto& c : cases) EXPECT_EQ(UIStatusEffectLine::BoostForStatFloat(c.stat, c.value), c.text) << c.value;
}

class UIStatusEffectListTest : public EngineTest {
protected:
    // The timer component is created before SetUpTimer and the list's Start, so it is in the scene
    // when they run.
    void SetUp() override {
        EngineTest::SetUp();
        AbilityController::Init();
        engine::GameObject::Create("Timers")->AddComponent<TimerController>();
        SEC::SetUpTimer();
        UIStatusEffectController::Start();
        Frames(1);
    }
    // Lines is indexed by the source's enum value.
    static const UIStatusEffectLine& Line(StatusSource s) { return UIStatusEffectController::Lines[static_cast<size_t>(s)]; }
};

TEST_F(UIStatusEffectListTest, ALineShowsWhileItsBuffRunsAndTheListCollapsesWhenNoneIs) {
    EXPECT_EQ(UIStatusEffectController::RootWidth, 0.0f);
    EXPECT_EQ(Line(StatusSource::AdViewPPSBoost).TitleTerm, "STATUS/ADVIEWPPSBOOST");
    // Title and size are filled in before any buff runs.
    EXPECT_EQ(Line(StatusSource::AdViewPPSBoost).DescriptionNum, "x2");
    SEC::SetStatusEffect(StatusSource::AdViewPPSBoost, 90, false);
    // An endless buff shows a fixed text instead of a countdown.
    SEC::SetStatusEffect(StatusSource::AdViewPPSBoostElite, std::numeric_limits<float>::infinity(), false);
    EXPECT_GT(UIStatusEffectController::RootWidth, 0.0f);
    // One frame of a full second triggers the tick that updates the lines.
    Frames(1, 1.0);
    EXPECT_TRUE(Line(StatusSource::AdViewPPSBoost).shown);
    EXPECT_FALSE(Line(StatusSource::BossPPSBoost).shown);
    EXPECT_FALSE(Line(StatusSource::AdViewPPSBoost).TimerText.empty());
    EXPECT_EQ(Line(StatusSource::AdViewPPSBoostElite).TimerText, Line(StatusSource::AdViewPPSBoostElite).unlimitedString);
    SEC::ResetData();
    // No frame has run since the reset, so the collapse cannot depend on the tick.
    EXPECT_EQ(UIStatusEffectController::RootWidth, 0.0f);
    Frames(1, 1.0);
    EXPECT_FALSE(Line(StatusSource::AdViewPPSBoost).shown);
}

} // namespace
} // namespace tw::test
