// The powers that change stats or the meter itself: Fire's extra block, the Magic Wand's rolled
// powers, the Torch's flame and chance start, and the Spooky Lantern's count and skipped cooldown.
#include <gtest/gtest.h>

#include <cmath>

#include "abilities/EnchantSpell.h"
#include "core/ResourceManager.h"
#include "engine/Material.h"
#include "fx/OverTimeMovers.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "powers/FirePickaxeScript.h"
#include "powers/MagicWandScript.h"
#include "powers/PowerParticles.h"
#include "powers/PowerShape.h"
#include "powers/PowersTest.h"
#include "powers/SpookyLanternPickaxeScript.h"
#include "powers/TorchPickaxeScript.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Measures what a power does to the numbers of the game: the stats, the yield of a break, the
// meter's duration and its cooldown. A test takes a reading before the power, starts it through
// SetState and compares the reading after it. Stat modifiers sit in static tables under the
// pickaxe that set them, so they would outlive the model; the tests therefore end powers both
// through End and by destroying the model. Level-dependent looks are prepared with Equip, which
// has to come before the model is made or be followed by the upgrade event.
class StatAndMeterPowersTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        PPC::Init();
    }
    // The calculated value, with all sources in it. HasModifier below looks for one pickaxe's own
    // entry instead, which shows a leftover even where the total would hide it.
    static float StatOf(Stat s) { return StatController::CalculatedStats[s]; }
    static bool HasModifier(Stat s, Pickaxe source) { return StatController::StatModifiers[s].Find(source) != nullptr; }
    // Writes the three values without raising an event, so a model already in the scene hears
    // nothing of the new level.
    static void Equip(Pickaxe p, int32_t level) {
        PickaxeController::ActivePickaxe = p;
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = level;
    }
    // The blocks one break of the current block yields now.
    int32_t OneBreak() {
        // The fixture's biome holds only Dirt, so the growth of this one count is the whole yield.
        // It relies on the single hit below breaking the block.
        const int32_t before = Held(BlockIndex::Dirt);
        field->BlockLevelHit(-1.0, false, "");
        return Held(BlockIndex::Dirt) - before;
    }
};

TEST_F(StatAndMeterPowersTest, FireAddsOneBlockToEveryBreakOnlyWhileThePowerRuns) {
    engine::GameObject* model = Model(Pickaxe::Fire);
    // Measured and not written as a fixed number, so the test depends only on the difference that
    // the power makes.
    const int32_t plain = OneBreak();
    PPC::SetState(PS::Active);
    EXPECT_EQ(OneBreak(), plain + 1);
    PPC::SetState(PS::End);
    EXPECT_EQ(OneBreak(), plain);
    // Started again and not ended, so the modifier can only go through the destruction of the
    // model.
    PPC::SetState(PS::Active);
    engine::Object::DestroyImmediate(model);
    EXPECT_FALSE(HasModifier(Stat::BlockAdder, Pickaxe::Fire)) << "the extra block goes with the model";
}

TEST_F(StatAndMeterPowersTest, MagicWandRollsByWeightAndEveryEndUndoesWhateverWasRolled) {
    struct Case {
        const char* name;
        int weights[3];  // Power1, Power2, Power3
    };
    // One weight above zero makes that roll certain, so the outcome is known without a seed. The
    // last row has no weight at all and must roll nothing.
    const Case cases[] = {{"enchantment", {5, 0, 0}}, {"own object", {0, 5, 0}}, {"instant break", {0, 0, 5}}, {"nothing", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* model = Model(Pickaxe::MagicWand);
        auto* wand = model->GetComponent<MagicWandScript>();
        ASSERT_EQ(wand->PowerWeights.size(), 3u);
        for (size_t i = 0; i < 3; ++i) wand->PowerWeights[i].Weight = c.weights[i];
        const float luck = StatOf(Stat::Luck);
        const int32_t plain = OneBreak();
        EnchantSpell::IsCurrentlyEnchanted = true;  // whatever set it, an end clears it

        PPC::SetState(PS::Active);
        // Read straight after the start, before the meter's first tick takes anything off.
        const float full = PPC::CurrentDuration;
        RunFor(0.5);
        // Halfway through a one-second rise from 20 to 2000 the speed is 20 + 1980 * 0.5 = 1010;
        // the wide margin allows for the frames' steps.
        EXPECT_NEAR(wand->GemRotationScript->rotatePerSecond.y, 20 + (2000 - 20) * 0.5f, 200.0f) << "spinning up";
        // 2.1 s in all, just past the moment at which the enchantment cuts the duration.
        RunFor(1.6);
        engine::GameObject* shown = nullptr;
        for (const auto& p : wand->PowerWeights)
            if (p.PowerObject->activeSelf()) shown = p.PowerObject.get();
        if (c.weights[0]) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->name(), "Power1");
            // A power of 30 s would have 28 s left at the cut and keep 7 of them. The margin
            // covers one tick of the meter.
            EXPECT_NEAR(PPC::CurrentDuration, (full - 2.0f) * 0.25f, 1.1f) << "cut to a quarter two seconds in";
            EXPECT_EQ(OneBreak(), plain + 2);
        } else if (c.weights[2]) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->name(), "Power3");
            EXPECT_TRUE(std::isinf(StatOf(Stat::ActiveDamage)));
            EXPECT_FLOAT_EQ(StatOf(Stat::Luck), luck + 100);
            EXPECT_TRUE(PPC::InstantBlockBreakEnabled);
        } else if (c.weights[1]) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->name(), "Power2");
            // The object of its own adds no blocks, unlike the enchantment's two.
            EXPECT_EQ(OneBreak(), plain);
        } else {
            EXPECT_EQ(shown, nullptr) << "no weight rolls nothing";
        }

        // The checks from here on are the same for all four cases, so the end must clear
        // everything whether or not it was rolled.
        PPC::SetState(PS::End);
        EXPECT_FALSE(EnchantSpell::IsCurrentlyEnchanted);
        for (Stat s : {Stat::BlockAdder, Stat::ActiveDamage, Stat::Luck}) EXPECT_FALSE(HasModifier(s, Pickaxe::MagicWand));
        EXPECT_FALSE(PPC::InstantBlockBreakEnabled);
        EXPECT_EQ(MagicWandScript::InterruptableAudioSourceEnchant, nullptr);
        EXPECT_EQ(MagicWandScript::InterruptableAudioSourceSpinUp, nullptr);
        for (const auto& p : wand->PowerWeights) EXPECT_FALSE(p.PowerObject->activeSelf());
        RunFor(2.1);
        EXPECT_NEAR(wand->GemRotationScript->rotatePerSecond.y, 20.0f, 1e-3f) << "spun down";
        engine::Object::DestroyImmediate(model);
    }
}

TEST_F(StatAndMeterPowersTest, MagicWandSwappedAwayMidPowerTakesItsRollWithIt) {
    engine::GameObject* model = Model(Pickaxe::MagicWand);
    auto* wand = model->GetComponent<MagicWandScript>();
    // Chosen by the object's name, so the order of the table does not matter here; only Power3
    // keeps a weight and is sure to be rolled.
    for (auto& p : wand->PowerWeights) p.Weight = p.PowerObject->name() == "Power3" ? 1 : 0;
    PPC::SetState(PS::Active);
    ASSERT_TRUE(HasModifier(Stat::ActiveDamage, Pickaxe::MagicWand));
    engine::Object::DestroyImmediate(model);
    // Neither End nor a frame comes before this check: the destruction itself must remove the
    // modifiers, or the infinite damage would stay.
    EXPECT_FALSE(HasModifier(Stat::ActiveDamage, Pickaxe::MagicWand)) << "blocks no longer break in one hit for good";
    EXPECT_FALSE(HasModifier(Stat::Luck, Pickaxe::MagicWand));
}

TEST_F(StatAndMeterPowersTest, TorchFlameFollowsLevelAndBiomeAndThePowerShowsFireOrBubbles) {
    const struct {
        int32_t level;
        bool blue;
    } levels[] = {{6, false}, {7, true}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        // Set before the model is made, because the flame's material is already checked on the new
        // model. Levels 6 and 7 lie on either side of the change to blue.
        Equip(Pickaxe::Torch, l.level);
        engine::GameObject* model = Model(Pickaxe::Torch);
        auto* torch = model->GetComponent<TorchPickaxeScript>();
        EXPECT_EQ(torch->TorchFire->material, l.blue ? torch->blueFire : torch->regularFire);
        EXPECT_FLOAT_EQ(torch->TorchFire->rateOverTime, 0.0f) << "lit a second after it is made";
        RunFor(1.1);
        EXPECT_FLOAT_EQ(torch->TorchFire->rateOverTime, torch->flameEmitRate);
        engine::Object::DestroyImmediate(model);
    }

    engine::GameObject* model = Model(Pickaxe::Torch);
    auto* torch = model->GetComponent<TorchPickaxeScript>();
    RunFor(1.1);
    // The flame goes out within the biome change itself, while lighting it again takes a second,
    // as the end of this test shows.
    BiomeController::SetBiome(Biomes::Moon, false, true, false);
    EXPECT_FLOAT_EQ(torch->TorchFire->rateOverTime, 0.0f) << "out on the Moon";
    PPC::SetState(PS::Active);
    EXPECT_GT(torch->onFireRegular->rateOverTime, 0.0f);
    EXPECT_FLOAT_EQ(torch->onFireBubbles->rateOverTime, 0.0f);
    PPC::SetState(PS::End);
    EXPECT_FLOAT_EQ(torch->onFireRegular->rateOverTime, 0.0f);
    BiomeController::SetBiome(Biomes::Ocean, false, true, false);
    // The same power shows bubbles in the Ocean and fire on the Moon, and the other emitter has to
    // stay at 0.
    PPC::SetState(PS::Active);
    EXPECT_GT(torch->onFireBubbles->rateOverTime, 0.0f);
    EXPECT_FLOAT_EQ(torch->onFireRegular->rateOverTime, 0.0f);
    PPC::SetState(PS::End);
    BiomeController::SetBiome(Biomes::Plain, false, true, false);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(torch->TorchFire->rateOverTime, torch->flameEmitRate) << "lit again out of the water";
}

TEST_F(StatAndMeterPowersTest, TorchChanceStartsThePowerOnTapsOutsideThePowerAndItsCooldown) {
    ResourceManager::rand.Seed(1228);
    engine::GameObject* model = Model(Pickaxe::Torch);
    auto* torch = model->GetComponent<TorchPickaxeScript>();
    int starts = 0;
    for (int i = 0; i < 4000; ++i) {
        // Put back to Ready in each round, because a successful start leaves Active behind, in
        // which no new one is rolled.
        PPC::SetState(PS::Ready);
        GameData::TouchPickEvent.Invoke(1, "1", false, 1);
        if (PPC::CurrentPowerState() == PS::Active) ++starts;
    }
    // 1.5 % of 4000 taps is 60 starts, and the bounds lie 25 to either side. The fixed seed makes
    // the number the same on each run.
    EXPECT_GT(starts, 35);
    EXPECT_LT(starts, 85) << "about 1.5 %";
    // With a chance of 1 a pick is sure to start the power wherever it is allowed, so staying in
    // Cooldown shows that the state holds it back. The chance applies to the swings below too.
    torch->TorchChanceOnFireTouchPick = 1.0f;
    for (PS s : {PS::Cooldown, PS::Active}) {
        PPC::SetState(s);
        GameData::SwingPickEvent.Invoke(1, "1", false, 1);
        EXPECT_EQ(PPC::CurrentPowerState(), s);
    }
    PPC::SetState(PS::End);
    GameData::SwingPickEvent.Invoke(1, "1", false, 1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Active) << "the end of a power is no cooldown";
    EXPECT_FLOAT_EQ(PPC::CurrentDuration, PPC::TotalDuration) << "its full duration";
}

TEST_F(StatAndMeterPowersTest, SpookyLanternLightsOneLanternAPowerAndTheFourthSkipsTheCooldown) {
    engine::GameObject* model = Model(Pickaxe::SpookyLantern);
    auto* lantern = model->GetComponent<SpookyLanternPickaxeScript>();
    ASSERT_EQ(lantern->LanternFires.size(), 3u);
    auto lit = [&] {
        int n = 0;
        for (const auto& f : lantern->LanternFires) n += f->activeSelf() ? 1 : 0;
        return n;
    };
    // Lanterns stay lit from one power to the next, so the number burning equals the number of
    // powers so far.
    for (int power = 1; power <= 3; ++power) {
        SCOPED_TRACE(power);
        PPC::SetState(PS::Active);
        EXPECT_EQ(lit(), power);
        EXPECT_FALSE(lantern->GreenFire->activeSelf());
        PPC::SetState(PS::End);
        EXPECT_FALSE(lantern->shouldResetPickaxePower);
    }
    // The fourth power puts the three lanterns out, shows the green fire and sets the static count
    // back to 0, so that the next round begins anew.
    PPC::SetState(PS::Active);
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(lantern->GreenFire->activeSelf());
    EXPECT_EQ(lantern->FireParticleSystem->material, lantern->GreenFireMaterial);
    EXPECT_EQ(SpookyLanternPickaxeScript::SpookyLanternCount, 0);
    // Empties the meter by hand; its next tick then ends the power, and 1.05 s is enough for one
    // tick.
    PPC::CurrentDuration = 0;
    RunFor(1.05);
    ASSERT_EQ(PPC::CurrentPowerState(), PS::End);
    EXPECT_FALSE(lantern->GreenFire->activeSelf());
    RunFor(1.5);
    // Either state is accepted at this moment; the step to Ready only has to be done 1.1 s later.
    EXPECT_TRUE(PPC::CurrentPowerState() == PS::CooldownComplete || PPC::CurrentPowerState() == PS::Ready);
    RunFor(1.1);
    EXPECT_EQ(PPC::CurrentPowerState(), PS::Ready) << "charging again without a cooldown";
    EXPECT_FLOAT_EQ(PPC::CurrentCooldown, 0.0f);
}

TEST_F(StatAndMeterPowersTest, SpookyLanternSideSpritesRepeatEveryTenLevels) {
    engine::GameObject* model = Model(Pickaxe::SpookyLantern);
    auto* lantern = model->GetComponent<SpookyLanternPickaxeScript>();
    ASSERT_GE(lantern->SideLanternLeft.size(), 2u);
    // The sprite is the one at (level - 1) % 10: level 12 gives 1, the same as level 2, and level
    // 11 starts again at 0.
    const struct {
        int32_t level;
        size_t step;
    } cases[] = {{1, 0}, {2, 1}, {11, 0}, {12, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Equip(Pickaxe::SpookyLantern, c.level);
        // The model was made before the level changed, so the renderers only follow once this
        // event is raised.
        PickaxeController::PickaxeUpgraded.Invoke();
        EXPECT_EQ(lantern->LeftLanternRenderer->sprite, lantern->SideLanternLeft[c.step]);
        EXPECT_EQ(lantern->RightLanternRenderer->sprite, lantern->SideLanternRight[c.step]);
    }
}

} // namespace
