// The powers that only show something: light, screen and sound (Lightning, Glowstone, Copper
// Shard, Retro, Flame Hammer, Alien) and particles, textures and shapes (Flower, Rainbow,
// Stonebrace, Paintbrush, Molten).
#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Components.h"
#include "engine/Material.h"
#include "engine/ScreenOverlay.h"
#include "engine/ui/Canvas.h"
#include "fx/FadeGUI.h"
#include "fx/MasterLightScript.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeController.h"
#include "powers/AlienPickaxeEffectScript.h"
#include "powers/FlameHammerScript.h"
#include "powers/FlowerPickaxeParticleScript.h"
#include "powers/GlowstonePickaxeScript.h"
#include "powers/MoltenPickaxeScript.h"
#include "powers/PaintbrushScript.h"
#include "powers/PowerParticles.h"
#include "powers/PowersTest.h"
#include "powers/RainbowPickaxePowerScript.h"
#include "powers/RainbowPickaxeScript.h"
#include "powers/StonebracePickaxeScript.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Puts a pickaxe's model in the scene, sets the power state by hand and compares what the player
// would see at chosen moments: light, curtain, screen overlays, particle settings and positions.
// Run times add up within a test, so each check belongs to a moment counted from the last state
// change. Several effects write to things that outlive the model, such as the main light, the
// swing flag, the rain and the tap event. Tests of those destroy the model and check that the
// shared state is given back.
class LookOnlyPowersTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        PPC::Init();
    }
    // Gives -1 when there is no light, a value that the tests can tell from a dark scene at 0.
    static float Light() {
        MasterLightScript* m = MasterLightScript::Instance.get();
        return m && m->mainLight ? m->mainLight->intensity : -1.0f;
    }
    // The alpha of the full-screen curtain, 1 when it covers the screen, or -1 when there is none.
    static float Curtain() {
        FadeGUI* f = FadeGUI::Instance.get();
        return f && f->cGroup ? f->cGroup->alpha : -1.0f;
    }
    // The screen looks of that name, or only those that draw.
    static int Overlays(const char* look, bool shownOnly = false) {
        int n = 0;
        // A switched-off overlay still counts unless shownOnly is set. The Retro test needs both
        // counts, because its overlay exists as long as the model but draws only during Active.
        for (auto* o : engine::Object::FindObjectsOfType<engine::ScreenOverlay>())
            if (o->look == look && (!shownOnly || o->isActiveAndEnabled())) ++n;
        return n;
    }
};

TEST_F(LookOnlyPowersTest, LightningDarkensFlashesWhiteAndLeavesEverythingAsItWasWhenTakenAway) {
    // Stops here without a light: full would be -1, and the later comparisons for equality would
    // hold without proving anything.
    ASSERT_GE(Light(), 0.0f);
    const float full = Light();
    engine::GameObject* model = Model(Pickaxe::Lightning);
    PPC::SetState(PS::Active);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    RunFor(1.2);
    // The dimmed scene keeps three tenths of its light, so an intensity of 1 would read 0.3 here.
    EXPECT_NEAR(Light(), full * 0.3f, 0.02f);
    RunFor(0.4);  // 1.6 s: the flash is up
    EXPECT_NEAR(Curtain(), 1.0f, 0.05f);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging) << "swinging again though the power runs";
    RunFor(0.6);
    EXPECT_NEAR(Curtain(), 0.0f, 0.01f);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(Light(), full);

    PPC::SetState(PS::Active);
    // Stops just short of the 1.6 s at which the flash was up above, so the model goes in the
    // middle of the effect. No frame runs before the checks, which means the destruction itself
    // has to restore light, swinging and curtain.
    RunFor(1.57);
    engine::Object::DestroyImmediate(model);
    EXPECT_FLOAT_EQ(Light(), full);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    EXPECT_FLOAT_EQ(Curtain(), 0.0f);
}

TEST_F(LookOnlyPowersTest, GlowstoneDarkensTheSceneWhileItsOwnGlowLightsUp) {
    const float full = Light();
    engine::GameObject* model = Model(Pickaxe::Glowstone);
    auto* glow = model->GetComponent<GlowstonePickaxeScript>();
    PPC::SetState(PS::Active);
    RunFor(1.02);
    // A fade's last write is its last frame short of the second: within a frame's step of its end.
    const float frameStep = full / 60 + 1e-3f;
    // With a full intensity of 1 the margin is 1/60 + 0.001, about 0.018.
    EXPECT_NEAR(Light(), 0.0f, frameStep);
    EXPECT_NEAR(glow->glowStoneLight->intensity, 0.0f, 0.1f) << "the glow waits a second";
    // Now 2.12 s in: the glow waited through the first second and rose to 3 during the next.
    RunFor(1.1);
    EXPECT_NEAR(glow->glowStoneLight->intensity, 3.0f, 0.1f);
    PPC::SetState(PS::End);
    RunFor(1.1);
    EXPECT_NEAR(Light(), full, frameStep);
    EXPECT_LT(glow->glowStoneLight->intensity, 0.1f);
}

TEST_F(LookOnlyPowersTest, CopperShardFlashesAndFreezesAboveTheLowestQuality) {
    // The white flash is expected at both qualities, the frost only at 2. The model is destroyed
    // at the end of each round so that the next one starts with its own.
    for (int quality : {2, 0}) {
        SCOPED_TRACE(quality);
        GameData::gfxQualitySetting = quality;
        engine::GameObject* model = Model(Pickaxe::CopperShard);
        PPC::SetState(PS::Active);
        RunFor(2.08);
        EXPECT_GT(Curtain(), 0.5f) << "white at two seconds";
        RunFor(0.1);
        EXPECT_EQ(Overlays("Frost"), quality > 0 ? 1 : 0);
        PPC::SetState(PS::End);
        // The count below includes disabled overlays, so a frost that was merely switched off
        // would still fail it.
        RunFor(3.5);
        EXPECT_EQ(Overlays("Frost"), 0) << "the frost goes by itself";
        engine::Object::DestroyImmediate(model);
    }
}

TEST_F(LookOnlyPowersTest, RetroAndAlienEffectsLastAsLongAsTheModelAndTheRetroTintShowsOnlyWhileThePowerBurns) {
    PickaxeController::ActivePickaxe = Pickaxe::Retro;
    engine::GameObject* retro = Model(Pickaxe::Retro);
    EXPECT_EQ(Overlays("Retro"), 1);
    // Passes through the states on both sides of Active, to show that the tint goes on with the
    // power and off again at its end.
    for (PS state : {PS::Ready, PS::LevelTwo, PS::Active, PS::End, PS::Cooldown}) {
        SCOPED_TRACE(engine::EnumName(state));
        PPC::SetState(state);
        Frames(1);
        EXPECT_EQ(Overlays("Retro", true), state == PS::Active ? 1 : 0);
    }
    engine::Object::DestroyImmediate(retro);
    Frames(1);
    EXPECT_EQ(Overlays("Retro"), 0);

    // front() on an empty list is undefined, so the lambda below depends on this check.
    ASSERT_FALSE(ResourceManager::rainEffects.empty());
    auto rainOn = [] { return ResourceManager::rainEffects.front()->enabled(); };
    GameData::gfxQualitySetting = 1;
    engine::GameObject* alien = Model(Pickaxe::Alien);
    EXPECT_TRUE(rainOn());
    GameData::gfxQualitySetting = 0;
    // The test raises the event itself after changing the setting, and checks without a frame in
    // between, so the handler must switch the rain within the call.
    GameData::QualityChange.Invoke();
    EXPECT_FALSE(rainOn()) << "at once on the lowest quality";
    GameData::gfxQualitySetting = 2;
    GameData::QualityChange.Invoke();
    EXPECT_TRUE(rainOn());
    engine::Object::DestroyImmediate(alien);
    // The quality is 2 at this point, so only the model's going can have switched the rain off.
    EXPECT_FALSE(rainOn());
}

TEST_F(LookOnlyPowersTest, FlameHammerRainsFireUntilTwoSecondsBeforeTheEndAndPausesSwinging) {
    // A fixed seed makes the random gaps between the fire rains, and so their number, the same on
    // each run.
    ResourceManager::rand.Seed(5);
    engine::GameObject* model = Model(Pickaxe::FlameHammer);
    auto* hammer = model->GetComponent<FlameHammerScript>();
    PPC::SetState(PS::Active);
    // Set after the change to Active, because the start of a power gives the meter a duration of
    // its own that would replace this one.
    PPC::CurrentDuration = 10;
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    EXPECT_TRUE(hammer->HammerAnimation->IsPlaying("HammerIntro"));
    RunFor(7.0);
    const int early = hammer->fireRainsPlayed;
    // 7 / 0.75 is about 9.3, so at least ten rains must have played, less than 0.75 s apart on
    // average.
    EXPECT_GT(early, 7 / 0.75);
    RunFor(1.5);  // the meter's eighth tick leaves 2 s
    const int before = hammer->fireRainsPlayed;
    RunFor(1.4);
    EXPECT_EQ(hammer->fireRainsPlayed, before) << "quiet in the last two seconds";
    // 11.1 s in, past the ten seconds on the meter. The check asks only that Active is over,
    // whichever state has followed it.
    RunFor(1.2);
    EXPECT_NE(PPC::CurrentPowerState(), PS::Active);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
}

TEST_F(LookOnlyPowersTest, FlowerPetalsFollowTheChargeBurnInThePowerAndSettleThreeSecondsAfter) {
    engine::GameObject* model = Model(Pickaxe::Flower);
    auto* petals = model->GetComponent<FlowerPickaxeParticleScript>()->flowerParticle.get();
    // Kept from before the power, to check at the end that the petals get this same material back.
    const auto resting = petals->material;
    const struct {
        PS state;
        float rate;
        int max;
    } charging[] = {{PS::LevelOne, 10, 50}, {PS::LevelTwo, 100, 200}, {PS::Ready, 1, 5}};
    // No frame runs between the state change and the checks, so the petals have to take their new
    // numbers inside the event. The rates also fall again: Ready leaves fewer petals than
    // LevelTwo.
    for (const auto& c : charging) {
        SCOPED_TRACE(engine::EnumName(c.state));
        PPC::SetState(c.state);
        EXPECT_FLOAT_EQ(petals->rateOverTime, c.rate);
        EXPECT_EQ(petals->maxParticles, c.max);
    }
    PPC::SetState(PS::Active);
    EXPECT_EQ(petals->maxParticles, 1000);
    RunFor(1.05);
    EXPECT_EQ(petals->material, model->GetComponent<FlowerPickaxeParticleScript>()->burntMaterial);
    EXPECT_TRUE(petals->forceOverLifetime);
    EXPECT_FLOAT_EQ(petals->rotationOverLifetime.first, 500.0f);
    PPC::SetState(PS::End);
    // 2.9 s and then 0.2 s more bracket the three-second mark: the rate is still 0 before it and 2
    // after it.
    RunFor(2.9);
    EXPECT_FLOAT_EQ(petals->rateOverTime, 0.0f) << "still for three seconds";
    RunFor(0.2);
    EXPECT_FLOAT_EQ(petals->rateOverTime, 2.0f);
    EXPECT_EQ(petals->maxParticles, 10);
    EXPECT_EQ(petals->material, resting);
    EXPECT_FALSE(petals->forceOverLifetime);
    EXPECT_TRUE(petals->isPlaying());
}

TEST_F(LookOnlyPowersTest, RainbowHeadScrollsWithinTenToTwentyAndRestsAtZero) {
    engine::GameObject* model = Model(Pickaxe::Rainbow);
    auto* head = model->GetComponent<RainbowPickaxeScript>();
    PPC::StopTimer();  // its tick would announce the empty charge again
    PPC::SetState(PS::LevelOne);
    Frames(1);
    // 200 frames are over three seconds of scrolling. The fatal checks stop at the first offset
    // outside 10 to 20 instead of reporting each frame.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const float x = head->rainbowPickaxeHead->mainTextureOffset.x;
        ASSERT_GE(x, 10.0f);
        ASSERT_LT(x, 20.0f);
    }
    PPC::SetState(PS::Ready);
    EXPECT_EQ(head->rainbowPickaxeHead->mainTextureOffset, (engine::Vector2{0, 0}));
}

TEST_F(LookOnlyPowersTest, RainbowBeamSweepsBetweenItsBoundsAndNarrowsToNothingInFifteenSeconds) {
    engine::GameObject* model = Model(Pickaxe::Rainbow);
    auto* beam = model->GetComponentInChildren<RainbowPickaxePowerScript>();
    // The beam moves its own transform during the power, so the resting position is saved here to
    // compare with after the end.
    const engine::Vector3 base = beam->baseEffect;
    PPC::SetState(PS::Active);
    // Longer than the fifteen seconds of narrowing, so the meter cannot end the power before the
    // beam is gone.
    PPC::CurrentDuration = 30;
    RunFor(beam->delayEffect + 0.05);
    EXPECT_NEAR(beam->transform()->localScale.x, 13.0f, 0.1f);
    float lo = 1e9f, hi = -1e9f;
    // Follows the beam for 14 s, 840 frames. lo and hi start far outside the sweep at opposite
    // ends, so the first frame replaces both, and afterwards they hold the furthest points
    // reached.
    for (int i = 0; i < 60 * 14; ++i) {
        Frames(1);
        lo = std::min(lo, beam->transform()->localPosition.x);
        hi = std::max(hi, beam->transform()->localPosition.x);
    }
    EXPECT_NEAR(lo, -2.0f, 0.2f);
    EXPECT_NEAR(hi, 1.74f, 0.2f);
    // Brings the time since the delay to about 15.15 s, just past the end of the narrowing.
    RunFor(1.1);
    EXPECT_NEAR(beam->transform()->localScale.x, 0.0f, 1e-3f);
    PPC::SetState(PS::End);
    EXPECT_EQ(beam->transform()->localPosition, base);
}

TEST_F(LookOnlyPowersTest, StonebraceMakesPiecesOnlyWhileHeldWithTheShieldUp) {
    engine::GameObject* model = Model(Pickaxe::Stonebrace);
    auto* stone = model->GetComponent<StonebracePickaxeScript>();
    TapClickArea::CurrentlyTapped = true;
    RunFor(0.5);
    EXPECT_EQ(stone->piecesMade, 0) << "no power";
    PPC::SetState(PS::Active);
    EXPECT_TRUE(stone->SpinningShield->activeSelf());
    EXPECT_NE(stone->InterruptableAudioSource, nullptr);
    // 0.9 s and then 0.15 s more bracket the second the shield takes to come up; the first piece
    // follows as soon as it has.
    RunFor(0.9);
    EXPECT_EQ(stone->piecesMade, 0) << "the shield is not up yet";
    RunFor(0.15);
    EXPECT_EQ(stone->piecesMade, 1) << "one at once";
    RunFor(2.0);
    // One piece at once and one each quarter of a second: 1 + 2.0 / 0.25 = 9, give or take the one
    // that falls on the edge.
    EXPECT_NEAR(stone->piecesMade, 9, 1);
    // The power keeps running here, so it is the lifted finger alone that stops the pieces.
    TapClickArea::CurrentlyTapped = false;
    const int held = stone->piecesMade;
    RunFor(1.0);
    EXPECT_EQ(stone->piecesMade, held);
    PPC::SetState(PS::End);
    EXPECT_EQ(stone->InterruptableAudioSource, nullptr);
    EXPECT_FALSE(stone->SpinningShield->activeSelf());
    TapClickArea::CurrentlyTapped = false;
}

TEST_F(LookOnlyPowersTest, PaintbrushColoursByGlowTierAndLeavesNoTapHandlerBehind) {
    engine::GameObject* model = Model(Pickaxe::PaintBrush);
    auto* brush = model->GetComponent<PaintbrushScript>();
    const auto table = brush->colorLevels;
    ASSERT_EQ(table.size(), 9u);
    // The colours repeat after nine levels: level 3 takes entry 2, and so does level 12, as (12 -
    // 1) % 9 = 2. At 9 and 18 any colour of the table will do.
    const struct {
        int32_t level;
        int entry;  // -1: any entry
    } cases[] = {{1, 0}, {3, 2}, {12, 2}, {9, -1}, {18, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::PaintBrush)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::PaintBrush)] = c.level;
        const engine::Color got = brush->GetColorForCurrentLevel();
        if (c.entry >= 0) EXPECT_EQ(got, table[static_cast<size_t>(c.entry)]);
        else EXPECT_NE(std::find(table.begin(), table.end(), got), table.end());
    }
    // With five entries left, level 6 asks for index 5, one past the last. The script must answer
    // with a clear colour instead of reading outside the table, which is put back afterwards for
    // the splats.
    brush->colorLevels.resize(5);
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::PaintBrush)] = 6;
    EXPECT_EQ(brush->GetColorForCurrentLevel(), (engine::Color{0, 0, 0, 0})) << "past the table";
    brush->colorLevels = table;

    // Counted with the model present but its power off. The power is still running when the model
    // is destroyed below, so this number only returns if the destruction removes the handler that
    // the power added.
    const size_t taps = GameData::TouchPickEvent.Count();
    GameData::SwingPickEvent.Invoke(1, "1", false, 1);
    EXPECT_EQ(brush->splatter->SplatCount(), 1u) << "a swing splats outside the power";
    GameData::TouchPickEvent.Invoke(1, "1", false, 1);
    EXPECT_EQ(brush->splatter->SplatCount(), 1u) << "a tap does not";
    PPC::SetState(PS::Active);
    GameData::TouchPickEvent.Invoke(1, "1", false, 1);
    EXPECT_EQ(brush->splatter->SplatCount(), 2u);
    // The two splats so far and the five of the power's start make seven.
    RunFor(1.6);
    EXPECT_EQ(brush->splatter->SplatCount(), 7u) << "five to start the power";
    engine::Object::DestroyImmediate(model);
    EXPECT_EQ(GameData::TouchPickEvent.Count(), taps);
    GameData::TouchPickEvent.Invoke(1, "1", false, 1);  // nothing left to splat
}

TEST_F(LookOnlyPowersTest, MoltenRaisesASpikeASecondThenEndsThePowerAndSinksThem) {
    engine::GameObject* model = Model(Pickaxe::Molten);
    auto* molten = model->GetComponent<MoltenPickaxeScript>();
    ASSERT_EQ(molten->Spikes.size(), 4u);
    // Counts the spikes that are active now, so it can be called again after each step.
    auto risen = [&] {
        int n = 0;
        for (const auto& s : molten->Spikes) n += s->activeSelf() ? 1 : 0;
        return n;
    };
    PPC::SetState(PS::Active);
    PPC::CurrentDuration = 30;
    RunFor(0.95);
    EXPECT_EQ(risen(), 0);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    // The checks fall at 1.95, 2.95, 3.95 and 4.95 s, each just before the next spike is due, so
    // the count must equal the number of the round.
    for (int spike = 1; spike <= 4; ++spike) {
        RunFor(1.0);
        EXPECT_EQ(risen(), spike);
        EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    }
    RunFor(2.1);  // 7 s: a second after the last spike, and the meter's tick
    // The meter was given 30 s, so at 7 s it is the script that has cut the power short.
    EXPECT_EQ(PPC::CurrentPowerState(), PS::End);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging) << "until the spikes have sunk";
    RunFor(1.1);
    EXPECT_EQ(risen(), 0);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
}

} // namespace
