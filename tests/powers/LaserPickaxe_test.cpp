// The laser pickaxe: a held finger fires the rig after half a second and it taps the block on its
// own, slowly while the meter charges and with laser hits during the power; the beams follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "mining/TapClickArea.h"
#include "powers/MainLaserPickaxeScript.h"
#include "powers/PowerShape.h"
#include "powers/PowersTest.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;
using LT = baseLaserScript::LaserType;

// Plays a held finger against the laser pickaxe in simulated time and judges the script by two
// things: when its taps arrive, recorded from TouchPickEvent, and which beam types are lit. A test
// stands in for the finger through TapClickArea::CurrentlyTapped, sets the power state directly
// and lets the frames run. SetUp silences the tap area's own repeats before anything is measured,
// because they would be recorded as well. TearDown lifts the finger, since the flag is static and
// would otherwise carry over into the next test.
class LaserPickaxeTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        GameData::TouchPickEvent.Add(engine::Delegate<void(double, const std::string&, bool, double)>::Keyed(
            this, 2, [this](double, const std::string&, bool, double) { taps.push_back(engine::Time::time); }));
        // Only the laser taps: the tap area's own repeats of a hold wait for ever.
        GameBalance::gameBalance->AutoPickTime = 1e9f;
        if (TapClickArea* area = TapClickArea::Instance()) area->m_timeSinceLastAutoPick = 1e9f;
        model = Model(Pickaxe::Laser);
        laser = model->GetComponent<MainLaserPickaxeScript>();
        // Fatal checks here keep gtest from running the test body, so the tests can use laser and
        // its beams without checking again.
        ASSERT_NE(laser, nullptr);
        ASSERT_EQ(laser->laserScript.size(), 3u);
    }
    void TearDown() override {
        TapClickArea::CurrentlyTapped = false;
        PowersTest::TearDown();
    }
    // An empty slot or a beam in its End state counts as dark; a beam of the type in another state
    // counts as lit.
    bool Lit(LT type) const {
        for (auto& beam : laser->laserScript)
            if (beam && beam->currentLaserType == type && beam->LaserState != baseLaserScript::State::End) return true;
        return false;
    }
    // Gives one gap fewer than there are taps. With no tap or a single one the result is empty and
    // a loop over it checks nothing, so callers assert the number of taps first.
    std::vector<float> TapGaps() const {
        std::vector<float> out;
        for (size_t i = 1; i < taps.size(); ++i) out.push_back(taps[i] - taps[i - 1]);
        return out;
    }

    engine::GameObject* model = nullptr;
    MainLaserPickaxeScript* laser = nullptr;
    std::vector<float> taps;
};

TEST_F(LaserPickaxeTest, TheRigExtendsAndAShortTapNeverHits) {
    RunFor(2.5);
    EXPECT_TRUE(laser->centerLaserOn) << "the centre first";
    EXPECT_FALSE(laser->areLasersOn);
    RunFor(2.5);
    EXPECT_TRUE(laser->areLasersOn);
    EXPECT_FALSE(laser->LaserObjectParent->activeSelf()) << "hidden until the laser fires";
    TapClickArea::CurrentlyTapped = true;
    // 0.3 s is short of the half second a hold needs. The two seconds after the release would show
    // a tap that came late.
    RunFor(0.3);
    TapClickArea::CurrentlyTapped = false;
    RunFor(2.0);
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(Lit(LT::Primary));
}

TEST_F(LaserPickaxeTest, AHeldFingerTapsEveryThreeTenthsWithThePrimaryBeamOnly) {
    TapClickArea::CurrentlyTapped = true;
    const float start = engine::Time::time;
    // 0.7 s falls between the start signal at 0.5 s and the earliest hit at 0.75 s, so the signal
    // is on while the list is still empty.
    RunFor(0.7);
    EXPECT_TRUE(taps.empty()) << "half a second's delay, then a quarter without hits";
    EXPECT_TRUE(laser->signalLaserStart);
    RunFor(3.0);
    // Of the 3.7 s held, about 2.95 s remain after the first possible hit, room for nine gaps of
    // 0.3 s; asking for eight taps leaves slack.
    ASSERT_GE(taps.size(), 8u);
    EXPECT_GT(taps.front() - start, 0.75f);
    for (float gap : TapGaps()) {
        // The lower bound allows only for rounding, while the upper one allows two frames of 1/60
        // s, because a tap can only fall on a frame.
        EXPECT_GT(gap, 0.3f - 1e-4f);
        EXPECT_LT(gap, 0.3f + 2.0f / 60);
    }
    EXPECT_TRUE(Lit(LT::Primary));
    EXPECT_FALSE(Lit(LT::Secondary));
    EXPECT_FALSE(Lit(LT::Tertiary));
    TapClickArea::CurrentlyTapped = false;
    const size_t held = taps.size();
    RunFor(1.0);
    EXPECT_EQ(taps.size(), held);
    EXPECT_FALSE(Lit(LT::Primary));
}

TEST_F(LaserPickaxeTest, ThePowerFlashDropsTheHoldThenLaserHitsComeEveryFifteenHundredths) {
    TapClickArea::CurrentlyTapped = true;
    RunFor(1.5);
    ASSERT_TRUE(laser->signalLaserStart);
    PPC::SetState(PS::Active);
    Frames(1);
    EXPECT_FALSE(laser->signalLaserStart) << "the start flash switches the laser off";
    const float flash = engine::Time::time;
    // Drops the taps made before the power, so that front() below is the first one after the
    // flash.
    taps.clear();
    RunFor(0.7);
    EXPECT_TRUE(taps.empty()) << "the hold starts over after the flash";
    EXPECT_TRUE(laser->signalLaserStart);
    RunFor(3.0);
    ASSERT_GE(taps.size(), 15u);
    // The flash takes 0.1 s, then the hold's delay 0.5 s and the quarter without hits 0.25 s, so
    // no tap may come before 0.85 s.
    EXPECT_GT(taps.front() - flash, 0.1f + 0.5f + 0.25f - 1e-3f);
    for (float gap : TapGaps()) {
        EXPECT_GT(gap, 0.15f - 1e-4f) << "one laser hit and one tap per 0.15 s, never the extra tap";
        EXPECT_LT(gap, 0.15f + 2.0f / 60);
    }
    EXPECT_TRUE(Lit(LT::Secondary)) << "every beam during the power";
    EXPECT_TRUE(Lit(LT::Tertiary));

    PPC::SetState(PS::End);
    RunFor(2.0);
    EXPECT_FALSE(Lit(LT::Secondary));
    EXPECT_FALSE(Lit(LT::Tertiary));
    EXPECT_TRUE(Lit(LT::Primary)) << "the finger is still down";
    EXPECT_EQ(laser->laserScript.front()->MaxPitch, 1.0f);
}

TEST_F(LaserPickaxeTest, TheRigGoesWithTheModel) {
    // A handle turns false once its object is destroyed; a plain pointer to the rig could not be
    // tested after the model is gone.
    engine::Handle<engine::GameObject> rig = laser->LaserObjectParent;
    const size_t subscribers = PPC::PickaxePowerEvent.Count();
    engine::Object::DestroyImmediate(model);
    Frames(1);
    EXPECT_FALSE(rig);
    EXPECT_LT(PPC::PickaxePowerEvent.Count(), subscribers);
}

} // namespace
