// The tap-spun dials: the Turbine pickaxe's wheel and the Solar power's sun dial break one block
// per turn of their cycle while the power runs, faster with every tap and slower by themselves.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "pickaxes/PickaxeController.h"
#include "powers/PowersTest.h"
#include "powers/SunDialScript.h"
#include "powers/TurbinePickaxeScript.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

class TapSpunDialsTest : public tw::test::PowersTest {
protected:
    // Sets the saved state and raises no event. A model made afterwards reads it, but one already
    // in the scene needs PickaxeUpgraded as well.
    static void Level(int32_t level) {
        PickaxeController::ActivePickaxe = Pickaxe::Turbine;
        GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Turbine)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Turbine)] = level;
    }
};

TEST_F(TapSpunDialsTest, TheTurbineBreaksOncePerCycleFasterWithTapsAndSlowsByOneStepEveryThreeQuarters) {
    Level(1);
    engine::GameObject* model = Model(Pickaxe::Turbine);
    auto* turbine = model->GetComponent<TurbinePickaxeScript>();
    ASSERT_NE(turbine, nullptr);
    EXPECT_FALSE(PPC::InstantBlockBreakEnabled);
    PPC::SetState(PS::Active);
    const float start = engine::Time::time;
    // The extra 0.05 s leaves room for the third break to land a frame or so late.
    RunFor(3.05);
    tw::test::ExpectGaps(Gaps(start), {1, 1, 1});

    GameData::touchPick();  // a tap reaches the dial through its tap helper
    EXPECT_FLOAT_EQ(turbine->cycleSpeed, 2.0f);
    EXPECT_FLOAT_EQ(turbine->rotateOverTimeSpeed.z, 200.0f);
    // From 2, twelve more steps would pass 10, so this runs into the upper limit and keeps
    // pushing.
    for (int i = 0; i < 12; ++i) turbine->IncreaseSpeed();
    EXPECT_FLOAT_EQ(turbine->cycleSpeed, 10.0f) << "a step at the top stays there";
    breakTimes.clear();
    // The old wait can take up to one second of this, which leaves about half a second at ten
    // breaks a second, hence at least five.
    RunFor(1.5);  // the wait begun at speed 1 ends first
    EXPECT_GE(breakTimes.size(), 5u) << "about ten a second once it did";
    // Nine steps from 10 down to 1 take 9 x 0.75 = 6.75 s. The 8.5 s since the last tap leave time
    // for two more, which must not go below 1.
    RunFor(7.0);
    EXPECT_FLOAT_EQ(turbine->cycleSpeed, 1.0f) << "a step every 0.75 s down to 1, and no lower";

    PPC::SetState(PS::End);
    const size_t atEnd = breakTimes.size();
    // At speed 1 a cycle lasts one second, so 1.1 s covers the wait under way. A spin that failed
    // to stop could add a second break only later, which is why the wheel is checked too.
    RunFor(1.1);
    EXPECT_EQ(breakTimes.size(), atEnd + 1) << "the wait under way still breaks";
    EXPECT_FALSE(turbine->RotateOverTimeInstance->enabled()) << "shut down when the spin completed";

    // The next power spins the same wheel again.
    PPC::SetState(PS::Active);
    EXPECT_TRUE(turbine->RotateOverTimeInstance->enabled());
}

TEST_F(TapSpunDialsTest, TheTurbinesBladesFollowTheGlowTierOfItsLevel) {
    // Levels 13 and 14 lie on either side of the change from three blades to four, and 18 shows
    // that the next tier keeps four.
    const struct {
        int32_t level;
        bool four;
    } cases[] = {{13, false}, {14, true}, {18, true}};
    Level(1);
    engine::GameObject* model = Model(Pickaxe::Turbine);
    auto* turbine = model->GetComponent<TurbinePickaxeScript>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        PickaxeController::PickaxeUpgraded.Invoke();
        EXPECT_EQ(turbine->FourTurbine->activeSelf(), c.four);
        EXPECT_EQ(turbine->ThreeTurbine->activeSelf(), !c.four);
    }
}

TEST_F(TapSpunDialsTest, TheSunDialStartsAsItIsMadeBurnsAboveThreeAndGoesWithItsSpin) {
    // The power must be running before the dial exists, since the dial begins its spin when it is
    // made and gets no later start signal here.
    PPC::SetState(PS::Active);
    auto tmpl = engine::Resources::Load<engine::Template>(SunDialScript::kTemplatePath);
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* go = engine::Object::Instantiate(*tmpl);
    Frames(1);
    auto* dial = go->GetComponent<SunDialScript>();
    const float start = engine::Time::time;
    RunFor(1.05);
    tw::test::ExpectGaps(Gaps(start), {1});  // spinning from its start
    // Starting at speed 1, the taps give 2, 3, 4 and 5, and the two waits give 4 and 3. Fire shows
    // at 4 and 5 but not at 3, both on the way up and on the way down.
    const struct {
        bool up;
        bool fire;
    } steps[] = {{true, false}, {true, false}, {true, true}, {true, true}, {false, true}, {false, false}};
    for (const auto& s : steps) {
        if (s.up) dial->IncreaseSpeed();
        else RunFor(0.76);
        SCOPED_TRACE(dial->cycleSpeed);
        EXPECT_EQ(dial->isOnFire, s.fire);
        EXPECT_EQ(dial->fireParticleSystem->emit, s.fire);
    }
    // The dial destroys itself, after which the plain pointers to it must not be used. The handle
    // turns false instead.
    engine::Handle<engine::GameObject> h(go);
    PPC::SetState(PS::End);
    RunFor(1.1);
    EXPECT_FALSE(h) << "cleaned up once its spin completed";
}

} // namespace
