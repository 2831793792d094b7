// The powers that grant timed buffs: Solar and Lunar charge three times and spend the charges on a
// 45-minute buff (with a sun dial when both run), and Papa Klawz's coin toss.
#include <gtest/gtest.h>

#include "abilities/StatusEffectController.h"
#include "core/ResourceManager.h"
#include "engine/CameraShaker.h"
#include "fx/OverTimeMovers.h"
#include "powers/PapaKlawzPickaxeScript.h"
#include "powers/PowersTest.h"
#include "powers/SolarPickaxeScript.h"
#include "powers/SunDialScript.h"
#include "save/SaveSystem.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;
using SEC = StatusEffectController;

// The charge powers end themselves by zeroing their duration, which takes effect at the meter's
// tick; the set-up therefore starts the meter for each test here.
class ChargedStatusPowersTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        PPC::Init();
    }
    static int Dials() { return static_cast<int>(engine::Object::FindObjectsOfType<SunDialScript>().size()); }
};

TEST_F(ChargedStatusPowersTest, SolarChargesThreeTimesThenSpendsOnItsBuffAndEndsUnlessLunarRuns) {
    engine::GameObject* model = Model(Pickaxe::Solar);
    auto* solar = model->GetComponent<SolarPickaxeScript>();
    // One speed for each number of charges from 0 to 3, so the charge count serves directly as the
    // index.
    ASSERT_EQ(solar->SpeedZLevels.size(), 4u);
    EXPECT_FLOAT_EQ(solar->rotationOverTime->rotatePerSecond.z, solar->SpeedZLevels[0]);
    for (int charge = 1; charge <= 3; ++charge) {
        SCOPED_TRACE(charge);
        PPC::SetState(PS::Active);
        EXPECT_EQ(SolarPickaxeScript::CurrentCharges, charge);
        EXPECT_FLOAT_EQ(solar->rotationOverTime->rotatePerSecond.z, solar->SpeedZLevels[static_cast<size_t>(charge)]);
        EXPECT_FLOAT_EQ(PPC::CurrentDuration, 0.0f);
        RunFor(1.05);
        EXPECT_EQ(PPC::CurrentPowerState(), PS::End) << "within a second";
        // Set by hand in place of filling the meter again, so that the next activation is a new
        // one.
        PPC::SetState(PS::Ready);
        EXPECT_FALSE(SEC::IsStatusEffectActive(StatusSource::SolarPickaxe));
    }
    engine::CameraShaker* shaker = engine::CameraShaker::Instance();
    // The shaker may be absent, so its count is kept only when there is one, and the check further
    // down is skipped otherwise.
    const int shakes = shaker ? shaker->ShakeCount() : 0;
    // The fourth activation finds three charges and spends them instead of adding one: the count
    // drops to 0 and the buff starts.
    PPC::SetState(PS::Active);
    EXPECT_EQ(SolarPickaxeScript::CurrentCharges, 0);
    EXPECT_TRUE(SEC::IsStatusEffectActive(StatusSource::SolarPickaxe));
    // 45 minutes are 2700 s. A missing buff reads as 0 and fails the check.
    EXPECT_NEAR(SEC::RemainingSeconds(StatusSource::SolarPickaxe).value_or(0), 2700.0f, 1.0f);
    EXPECT_FLOAT_EQ(solar->rotationOverTime->rotatePerSecond.z, 2 * solar->SpeedZLevels.back());
    if (shaker) {
        EXPECT_EQ(shaker->ShakeCount(), shakes + 1);
    }
    EXPECT_FLOAT_EQ(PPC::CurrentDuration, 0.0f) << "no Lunar buff: it ends";
    EXPECT_EQ(Dials(), 0);
    // Just past the 3 s for which the spin runs at twice the top speed.
    RunFor(3.1);
    EXPECT_FLOAT_EQ(solar->rotationOverTime->rotatePerSecond.z, solar->SpeedZLevels[0]) << "spun back after 3 s";
}

// The dial needs more than a buff that is merely running: 600 s left on Lunar summon it, while
// half a second does not, and the power then ends as if Solar stood alone.
TEST_F(ChargedStatusPowersTest, ASpendWithTheOtherBuffRunningSummonsADialAndRunsFullTime) {
    const struct {
        float lunarLeft;
        bool dial;
    } cases[] = {{600.0f, true}, {0.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lunarLeft);
        SEC::SetStatusEffect(StatusSource::LunarPickaxe, c.lunarLeft, false);
        engine::GameObject* model = Model(Pickaxe::Solar);
        // Given directly to skip the three charging activations, so the next one spends.
        SolarPickaxeScript::CurrentCharges = 3;
        PPC::SetState(PS::Active);
        EXPECT_EQ(SolarPickaxeScript::IsDialReady(), c.dial);
        EXPECT_EQ(Dials(), c.dial ? 1 : 0);
        EXPECT_EQ(PPC::CurrentDuration > 0, c.dial) << "the power runs on with the dial";
        PPC::SetState(PS::End);
        // Each case must start without the model, dial and buffs of the one before. The Solar buff
        // just won would otherwise still be running in the next case.
        engine::Object::DestroyImmediate(model);
        Frames(1);
        SEC::ResetData();
    }
}

TEST_F(ChargedStatusPowersTest, LunarSpendsOnItsOwnBuffAndTheSavedChargesShowAfterALoad) {
    // Counted before the model exists, so that a handler left behind after its destruction shows
    // as a difference.
    const size_t listeners = SaveSystem::LoadCompletedEvent.Count();
    engine::GameObject* model = Model(Pickaxe::Lunar);
    auto* lunar = model->GetComponent<LunarPickaxeScript>();
    LunarPickaxeScript::CurrentCharges = 3;
    PPC::SetState(PS::Active);
    EXPECT_TRUE(SEC::IsStatusEffectActive(StatusSource::LunarPickaxe));
    EXPECT_FALSE(SEC::IsStatusEffectActive(StatusSource::SolarPickaxe));
    EXPECT_EQ(LunarPickaxeScript::CurrentCharges, 0);
    // Lunar is back at its uncharged speed straight after the spend, without the three seconds of
    // fast spin that Solar has.
    EXPECT_EQ(lunar->rotationOverTime->rotatePerSecond, lunar->SpeedLevels[0]);

    LunarPickaxeScript::CurrentCharges = 2;  // what a load brings
    SaveSystem::LoadCompletedEvent.Invoke();
    EXPECT_EQ(lunar->rotationOverTime->rotatePerSecond, lunar->SpeedLevels[2]);
    // With charges 9 there is no speed to look up, so the spin keeps entry 2 from the load before
    // instead of reading past the table.
    LunarPickaxeScript::CurrentCharges = 9;  // beyond the table: left as it was
    SaveSystem::LoadCompletedEvent.Invoke();
    EXPECT_EQ(lunar->rotationOverTime->rotatePerSecond, lunar->SpeedLevels[2]);
    engine::Object::DestroyImmediate(model);
    EXPECT_EQ(SaveSystem::LoadCompletedEvent.Count(), listeners) << "no handler left behind";
}

TEST_F(ChargedStatusPowersTest, PapaKlawzTossesBetweenAGiftAndCoal) {
    ResourceManager::rand.Seed(77);
    // The toss needs no equipped model, so the script sits on a bare object.
    auto* papa = engine::GameObject::Create("PapaKlawz")->AddComponent<PapaKlawzPickaxeScript>();
    int gifts = 0;
    for (int i = 0; i < 400; ++i) {
        // Each toss starts without buffs; one left from an earlier toss would make both look
        // active and be counted again.
        SEC::ResetData();
        papa->ApplyPapaKlawzStatusEffect();
        const bool gift = SEC::IsStatusEffectActive(StatusSource::GiftKlawz);
        // Two booleans that differ mean exactly one buff is active: both and neither fail alike.
        EXPECT_NE(gift, SEC::IsStatusEffectActive(StatusSource::LumpOfCoal)) << "one of the two";
        // A gift lasts 25 minutes and coal 20, so the time left also shows that the right length
        // went with the right buff.
        EXPECT_NEAR(SEC::RemainingSeconds(gift ? StatusSource::GiftKlawz : StatusSource::LumpOfCoal).value_or(0),
                    gift ? 1500.0f : 1200.0f, 1.0f);
        gifts += gift ? 1 : 0;
    }
    // 400 even tosses give 200 gifts with a deviation of 10, so the bounds lie four deviations
    // out.
    EXPECT_GT(gifts, 160);
    EXPECT_LT(gifts, 240);
}

} // namespace
