// The powers that change the world around the mine: Time's slow motion and clock, Unstable's
// random time, Circadian's day turned to night, Glitch's biome jumps and Trident's ocean.
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "fx/CameraEffect.h"
#include "mining/BiomeController.h"
#include "mining/MiningSave.h"
#include "pickaxes/PickaxeController.h"
#include "powers/CircadianPickaxeScript.h"
#include "powers/GlitchPickaxeScript.h"
#include "powers/PowerShape.h"
#include "powers/PowersTest.h"
#include "powers/TimePickaxeScript.h"
#include "powers/TridentPickaxeEffect.h"
#include "powers/UnstablePickaxeScript.h"
#include "save/EncryptPrefs.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataSettings.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

class TimeAndWorldPowersTest : public tw::test::PowersTest {
protected:
    static float Scale() { return engine::Time::timeScale; }
    static CameraEffect* Camera() { return CameraEffect::Instance.get(); }
};

TEST_F(TimeAndWorldPowersTest, TimeGlidesIntoGreySlowMotionAfterASecondAndBackToExactlyOne) {
    engine::GameObject* model = Model(Pickaxe::Time);
    ASSERT_NE(Camera(), nullptr);
    // Read from the script, so the checks follow a change of its setting.
    const float slow = model->GetComponent<TimePickaxeScript>()->TimeScaleToUse;
    PPC::SetState(PS::Active);
    // The icon has no parent, so it can't be reached through the model and is looked up by name.
    // That also means it would not go with the model by itself.
    engine::Transform* icon = engine::GameObject::Find("ClockIcon") ? engine::GameObject::Find("ClockIcon")->transform() : nullptr;
    ASSERT_NE(icon, nullptr) << "the clock icon, without a parent";
    EXPECT_EQ(icon->parent(), nullptr);
    RunFor(0.9);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "a second's wait first";
    RunFor(1.5);  // real seconds: the glide ignores the scale it changes, the wait did not
    EXPECT_NEAR(Scale(), slow, 1e-4f);
    EXPECT_NEAR(AudioManager::GlobalPitchSetting(), slow, 1e-4f) << "the pitch goes with it";
    EXPECT_TRUE(Camera()->GrayScaleOn());
    EXPECT_NEAR(Camera()->GrayScaleStrength(), 0.5f, 0.03f);
    // 3.6 s after the start. Had the growth run on scaled time, it would still be short of full
    // size here.
    RunFor(1.2);
    EXPECT_NEAR(icon->localScale.x, 7.0f, 1e-3f) << "grown in three real seconds, slow motion or not";
    RunFor(0.6);
    for (PowerShape* s : icon->gameObject()->GetComponentsInChildren<PowerShape>(true)) EXPECT_NEAR(s->color.a, 0.0f, 1e-3f);

    PPC::SetState(PS::End);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::GlobalPitchSetting(), 1.0f);
    EXPECT_FALSE(Camera()->GrayScaleOn());

    // Taken away while time is slow, the model does not leave the game slowed.
    PPC::SetState(PS::Active);
    RunFor(2.5);
    // Without slow motion under way, the check after the destruction would pass without proving
    // anything.
    ASSERT_LT(Scale(), 1.0f);
    // No End comes first, so the model's own destruction has to put the time scale back.
    engine::Object::DestroyImmediate(model);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeAndWorldPowersTest, UnstableThrowsTimeBetweenItsRangesAndTheEndHoldsItAtOne) {
    engine::GameObject* model = Model(Pickaxe::Unstable);
    auto* unstable = model->GetComponentInChildren<UnstablePickaxeScript>();
    ASSERT_NE(unstable, nullptr);
    PPC::SetState(PS::Active);
    EXPECT_NE(unstable->InterruptableAudioSource, nullptr) << "its loop";
    // The targets are random, so the loop checks the range of each and these two note that both
    // kinds turned up within twelve.
    bool sawFast = false, sawSlow = false;
    for (int second = 0; second < 12; ++second) {
        RunFor(1.0);
        const float t = unstable->lastTarget;
        // The two ranges, 0.05 to 0.4 and 6 to 10, lie far apart, so one threshold tells which
        // effect should be showing.
        const bool fast = t >= UnstablePickaxeScript::kFastLow;
        SCOPED_TRACE(t);
        EXPECT_TRUE((t >= 6.0f && t <= 10.0f) || (t >= 0.05f && t <= 0.4f));
        EXPECT_EQ(unstable->SpeedUpEffect->activeSelf(), fast);
        EXPECT_EQ(unstable->SlowDownEffect->activeSelf(), !fast);
        (fast ? sawFast : sawSlow) = true;
    }
    EXPECT_TRUE(sawFast && sawSlow);
    // Ending in the middle of a glide is the hard case: a glide left running would move the scale
    // away from 1 again, which the second look a second later would catch.
    RunFor(0.3);  // a glide under way
    PPC::SetState(PS::End);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(unstable->InterruptableAudioSource, nullptr) << "given back";
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::GlobalPitchSetting(), 1.0f);
    EXPECT_FALSE(unstable->SpeedUpEffect->activeSelf() || unstable->SlowDownEffect->activeSelf());
    // The end has already returned the source and the scale, so the destruction finds its clean-up
    // done and must leave the scale at 1.
    engine::Object::DestroyImmediate(model);  // gives nothing back a second time
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeAndWorldPowersTest, CircadianSpinsItsClockAndTurnsTheDayToNightUntilTheEnd) {
    // Noon with no zone offset makes it day on any machine, whatever its real clock or time zone
    // says.
    engine::Clock::SetZoneOffset({});
    engine::Clock::SetUtcNow(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    // The time of day is refreshed at intervals, not on every read, so it needs a moment to take
    // in the new clock.
    RunFor(1.1);
    ASSERT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Day);
    engine::GameObject* model = Model(Pickaxe::Circadian);
    auto* circadian = model->GetComponent<CircadianPickaxeScript>();
    PPC::SetState(PS::Active);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    RunFor(2.9);
    // Five turns and a quarter are 5 x 360 + 90 = 1890 degrees, negative for turning back.
    EXPECT_FLOAT_EQ(circadian->EndAngle, -1890.0f) << "five turns and a quarter back by day";
    EXPECT_TRUE(circadian->ClockObject->gameObject()->activeSelf());
    // The clock is still spinning at 2.9 s. The flag must turn only once it is done, somewhere
    // before 4.3 s.
    EXPECT_FALSE(BiomeController::OverrideOppositeTimeOfDay);
    RunFor(1.4);
    EXPECT_TRUE(BiomeController::OverrideOppositeTimeOfDay);
    EXPECT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Night) << "by the next check";
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    PPC::SetState(PS::End);
    EXPECT_FALSE(circadian->ClockObject->gameObject()->activeSelf());
    // The end clears the icon at once, but the time of day follows at its next check.
    RunFor(1.05);
    EXPECT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Day);
}

TEST_F(TimeAndWorldPowersTest, GlitchJumpsAtOnceEvenToLockedBiomesAndReturnsWhereItStarted) {
    // Where the player starts and where the power returns can differ: Desert comes back to Desert,
    // while Sky comes back to Plain.
    const struct {
        Biomes start, back;
    } cases[] = {{Biomes::Desert, Biomes::Desert}, {Biomes::Sky, Biomes::Plain}};
    GameData::gfxQualitySetting = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.start));
        BiomeController::SetBiome(c.start, false, true, false);
        engine::GameObject* model = Model(Pickaxe::Glitch);
        auto* glitch = model->GetComponent<GlitchPickaxeScript>();
        // Whichever entry is drawn, it is Moon, so the first jump has a known target.
        glitch->BiomeList = {Biomes::Moon, Biomes::Moon};
        PPC::SetState(PS::Active);
        EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Moon) << "at once, locked as it is";
        EXPECT_TRUE(CameraEffect::ShouldEnableGlitch);
        // Swapped while the power runs: the next jump draws from the list as it stands then, so
        // arriving in Ocean proves a second jump took place.
        glitch->BiomeList = {Biomes::Ocean};
        RunFor(3.05);
        EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Ocean) << "three seconds on";
        // The player is in Ocean now, but the save must hold the return biome, or quitting
        // mid-power would leave the player stranded in a biome that may be locked.
        EncryptPrefs midPower;
        MiningSave::Capture(midPower);
        EXPECT_EQ(midPower.activeBiome, c.back) << "a quit now starts again where the power will return";
        PPC::SetState(PS::End);
        EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, c.back);
        EXPECT_FALSE(BiomeController::powerReturnBiome.has_value());
        EXPECT_FALSE(CameraEffect::ShouldEnableGlitch);
        EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
        // Longer than the three seconds between jumps, so a jump still waiting would have struck
        // by now.
        RunFor(3.1);
        EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, c.back) << "no more jumps";
        engine::Object::DestroyImmediate(model);
    }
}

TEST_F(TimeAndWorldPowersTest, AGlitchCutShortByASwapStillBringsThePlayerHome) {
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    engine::GameObject* model = Model(Pickaxe::Glitch);
    model->GetComponent<GlitchPickaxeScript>()->BiomeList = {Biomes::Moon};
    PPC::SetState(PS::Active);
    ASSERT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Moon);
    // Destroyed without an End, so the return has to come from the model's own clean-up.
    engine::Object::DestroyImmediate(model);
    EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Desert);
    // Cave differs from both the start and the jump target. A return biome left set would be saved
    // in its place and show up here as Desert.
    BiomeController::SetBiome(Biomes::Cave, false, true, false);
    EncryptPrefs saved;
    MiningSave::Capture(saved);
    EXPECT_EQ(saved.activeBiome, Biomes::Cave) << "the power left nothing behind for later saves";
}

TEST_F(TimeAndWorldPowersTest, TridentLowersGravityWhereTheBiomeKeepsTheDefaultAndShowsParticlesAtNinthLevels) {
    // All three are set before the model is made, because it takes its first look at the level
    // then.
    PickaxeController::ActivePickaxe = Pickaxe::Trident;
    GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Trident)] = true;
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Trident)] = 17;
    engine::GameObject* model = Model(Pickaxe::Trident);
    auto* trident = model->GetComponent<TridentPickaxeEffect>();
    ASSERT_EQ(trident->tridentPickaxeParticleSystems.size(), 1u);
    EXPECT_FALSE(trident->tridentPickaxeParticleSystems[0]->emit) << "level 17";
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Trident)] = 18;
    PickaxeController::PickaxeUpgraded.Invoke();
    EXPECT_TRUE(trident->tridentPickaxeParticleSystems[0]->emit) << "level 18";

    PPC::SetState(PS::Active);
    // A quarter of the default: 9.8 / 4 = 2.45.
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, 2.45f);
    engine::GameObject* ocean = ResourceManager::OceanBiomeEffect.get();
    ASSERT_NE(ocean, nullptr);
    PPC::SetState(PS::End);
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, 9.8f);
    // The second start comes right after the end, while the first ocean effect is still there, so
    // it must be taken up again and not doubled.
    PPC::SetState(PS::Active);
    EXPECT_EQ(ResourceManager::OceanBiomeEffect.get(), ocean) << "one ocean effect while it lasts";

    GameData::CurrentBiomeGravity = 4.0f;  // a biome with a gravity of its own
    // The gravity in force is a stored result, so a change to one of its parts counts only after
    // this call. The power is still on, yet the biome's 4.0 wins over the pickaxe's 2.45.
    GameData::UpdateGravity();
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, 4.0f);
    // There is deliberately no update after this line, so the gravity in force is still 4.0.
    // Reaching 9.8 below takes the model's destruction to both drop the low gravity and work out
    // the result anew.
    GameData::CurrentBiomeGravity = 9.8f;
    engine::Object::DestroyImmediate(model);
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, 9.8f) << "the low gravity goes with the model";
}

} // namespace
