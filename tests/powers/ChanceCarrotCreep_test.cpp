// The single-hit breakers: the black-and-white pickaxe's chance break with its grey look, the
// Bunny's carrots and dark, and the Creep's mob bonus and explosion.
#include <gtest/gtest.h>

#include <string>

#include "core/ResourceManager.h"
#include "fx/CameraEffect.h"
#include "powers/BWPickaxeEffect.h"
#include "powers/BunnyPickaxeScript.h"
#include "powers/CreepPickaxeScript.h"
#include "powers/PowersTest.h"
#include "state/StatController.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Tells the player's own breaks from passive ones: breakTimes records both, while counted rises
// only with the field's BlockInteractiveChange.
class ChanceCarrotCreepTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the handler is added to the field it provides.
        PowersTest::SetUp();
        field->BlockInteractiveChange.Add(engine::Action::Keyed(this, 3, [this] { ++counted; }));
    }
    int counted = 0;  // breaks of blocks the player touched: these charge the meter
};

TEST_F(ChanceCarrotCreepTest, AboutOneHitInTwentyBreaksTheBlackAndWhiteWayAndRestartsTheGreyLook) {
    // A fixed seed makes the rolls repeat from run to run, so the bounds below cannot fail by
    // chance on one run and pass on the next.
    ResourceManager::rand.Seed(20261228);
    engine::GameObject* model = Model(Pickaxe::BlackAndWhite);
    auto* bw = model->GetComponent<BWPickaxeEffect>();
    int chances = 0;
    for (int i = 0; i < 2000; ++i) {
        const size_t before = breakTimes.size();
        bw->CheckPickEvent(1, "1", false, 1);
        // The literal is the float 0.05 widened to double, so a roll right at the limit is judged
        // by the same value. The effect keeps its last roll, which lets each hit be compared with
        // its own outcome.
        if (bw->instantBreakChanceRoll <= 0.05000000074505806) {
            ++chances;
            EXPECT_EQ(breakTimes.size(), before + 1);
        } else {
            EXPECT_EQ(breakTimes.size(), before);
        }
    }
    // 2000 rolls at 0.05 give 100 on average with a deviation of about 10, so 70 to 130 is roughly
    // three deviations either way.
    EXPECT_GT(chances, 70);
    EXPECT_LT(chances, 130);
    EXPECT_EQ(counted, chances) << "each counts as the player's break";

    // A chance break while the look runs puts it back to full strength and sweeps it in again.
    CameraEffect* camera = CameraEffect::Instance.get();
    ASSERT_NE(camera, nullptr);
    // The loop above takes no game time, so these 12.5 s count from its last chance break.
    RunFor(12.5);
    EXPECT_TRUE(camera->GrayScaleOn());
    EXPECT_LT(camera->GrayScaleStrength(), 1.0f) << "fading out";
    bw->InitBWEffect();
    EXPECT_FLOAT_EQ(camera->GrayScaleStrength(), 1.0f);
    RunFor(0.5);
    EXPECT_GT(camera->GrayScaleGradientOffset(), 0.5f) << "sweeping in over two seconds";
    // With the half second before it, this makes 14.5 s since the restart, past the end of the
    // whole look.
    RunFor(14.0);
    EXPECT_FALSE(camera->GrayScaleOn());
}

TEST_F(ChanceCarrotCreepTest, BunnyCarrotsBreakAtMostOneBlockATenthAndDoNotCharge) {
    engine::GameObject* model = Model(Pickaxe::Bunny);
    auto* bunny = model->GetComponent<BunnyPickaxeScript>();
    auto* collider = model->GetComponent<BunnyParticleColliderScript>();
    RunFor(0.2);
    // The fifty collisions share one moment of game time, so the tenth of a second between breaks
    // lets just the first through.
    for (int i = 0; i < 50; ++i) collider->OnParticleCollision();
    EXPECT_EQ(breakTimes.size(), 1u) << "a burst in one moment breaks once";
    EXPECT_EQ(counted, 0) << "passive";

    breakTimes.clear();
    PPC::SetState(PS::Active);
    EXPECT_TRUE(bunny->EyeEffectPrefab->activeSelf());
    const float start = engine::Time::time;
    RunFor(2.0);
    // A floor on the count keeps the gap check below from passing on an empty list. One break a
    // tenth would allow about twenty in two seconds.
    ASSERT_GE(breakTimes.size(), 10u);
    // The small allowance absorbs rounding in the float clock.
    for (float gap : Gaps(start)) EXPECT_GT(gap, 0.1f - 1e-4f);
    PPC::SetState(PS::End);
    EXPECT_FALSE(bunny->EyeEffectPrefab->activeSelf());
    const size_t atEnd = breakTimes.size();
    RunFor(1.0);
    EXPECT_EQ(breakTimes.size(), atEnd) << "no carrots after the power";
}

TEST_F(ChanceCarrotCreepTest, TheCreepBoostsMobsWhileEquippedAndItsExplosionBreaksTwentyFivePassively) {
    // Read before the model exists, so it is the value without the bonus, needed again once the
    // model is gone.
    const float mobs = StatController::CalculatedStats[Stat::MobSpawn];
    engine::GameObject* model = Model(Pickaxe::Creep);
    auto* creep = model->GetComponent<CreepPickaxeScript>();
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::MobSpawn], mobs + 10);
    const int32_t dirt = Held(BlockIndex::Dirt);
    PPC::SetState(PS::Active);
    RunFor(0.1);
    EXPECT_TRUE(creep->CreepHeadRed->activeSelf()) << "flashing";
    // Together with the first 0.1 s this stops at 1.9 s, just short of the explosion; the next
    // second covers all 25 breaks.
    RunFor(1.8);
    EXPECT_TRUE(breakTimes.empty()) << "two seconds of flashes first";
    RunFor(1.0);
    EXPECT_EQ(breakTimes.size(), 25u);
    EXPECT_EQ(counted, 0) << "passive hits charge nothing";
    EXPECT_EQ(Held(BlockIndex::Dirt) - dirt, 25) << "each with its yield";
    // Destroyed at once and not at the end of a frame, so the bonus is already withdrawn when the
    // next line reads the stat.
    engine::Object::DestroyImmediate(model);
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::MobSpawn], mobs) << "the bonus goes with the model";
}

} // namespace
