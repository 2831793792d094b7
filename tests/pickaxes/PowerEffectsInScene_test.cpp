// What a power shows: particles or the low-quality flash by the meter's state, the block
// explosion with its kill feed, the camera's wobble and the layout's actions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "mining/MainSceneMiningTest.h"
#include "fx/cameraAnimation.h"
#include "pickaxes/PickaxePowerBlockExplosionScript.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowerFireCamera.h"
#include "pickaxes/PickaxePowerHelper.h"
#include "pickaxes/PickaxePowerParticleScript.h"
#include "state/GameDataSettings.h"
#include "support/EffectWatch.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

class PowerEffectsInSceneTest : public tw::test::MainSceneMiningTest {};

TEST_F(PowerEffectsInSceneTest, AParticleTriggerPlaysByStateOrFlashesOnLowQuality) {
    const struct {
        const char* name;
        int32_t quality;
        bool flashOnLow, overload;
        bool emits;
        int flashes;
    } cases[] = {
        {"high quality", 2, true, false, true, 0},
        {"low quality with the flash", 1, true, false, false, 1},
        {"low quality without it", 1, false, false, true, 0},
        {"the flash always", 2, false, true, false, 1},
    };
    auto* curtain = tw::test::EffectWatch::Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::gfxQualitySetting = c.quality;
        engine::GameObject* root = engine::GameObject::Create("PowerParticles");
        auto* emitter = engine::GameObject::Create("Sparks", root->transform())->AddComponent<engine::ParticleEmitter>();
        auto* trigger = root->AddComponent<PickaxePowerParticleScript>();
        trigger->StateTrigger = {PS::Active};
        trigger->FadeGUIOnLowQuality = c.flashOnLow;
        trigger->FadeGUIOverload = c.overload;
        Frames(1);
        EXPECT_FALSE(emitter->emit) << "off while the meter is ready";
        const int rises = curtain->rises;
        PPC::SetState(PS::Active);
        Frames(1);
        EXPECT_EQ(emitter->emit, c.emits);
        Frames(1);  // the flash's tween takes its first step
        EXPECT_EQ(curtain->rises - rises, c.flashes);
        if (c.flashes) {
            EXPECT_TRUE(tw::test::IsWhite(curtain->lastColour));
        }
        PPC::SetState(PS::End);
        Frames(2);
        EXPECT_FALSE(emitter->emit) << "off again at the end";
        RunFor(1.6);  // a flash is half a second up, half held and half down
        engine::Object::DestroyImmediate(root);
        PPC::ResetForTests();
    }
}

TEST_F(PowerEffectsInSceneTest, AnExplosionBreaksItsBlocksInAQuarterSecondWithOneKillFeedLinePerKind) {
    SetTable(Biomes::Plain, {{BlockIndex::Dirt, 50}, {BlockIndex::Wood, 30}, {BlockIndex::Pumpkin, 20}});
    auto* blast = engine::GameObject::Create("PowerExplosion")->AddComponent<PickaxePowerBlockExplosionScript>();
    blast->BlocksToExplode = 10;
    blast->secondsToWaitBeforeExplosion = 0.5f;
    Frames(1);
    std::set<BlockIndex> kinds;
    int breaks = 0;
    field->OnBlockBreakWithTag.Add(engine::Delegate<void(BlockIndex, const std::string&)>::Keyed(
        this, 1, [&](BlockIndex kind, const std::string& tag) {
            EXPECT_EQ(tag, "PowerExplosion");
            kinds.insert(kind);
            ++breaks;
        }));
    const size_t linesBefore = Lines().size();
    PPC::SetState(PS::Active);
    RunFor(0.45);
    EXPECT_EQ(breaks, 0) << "waits before it blows";
    RunFor(0.45);  // 0.025 s between blocks is two frames at 60 frames a second
    EXPECT_EQ(breaks, 10) << "ten blocks a moment after the wait";
    Frames(2);
    EXPECT_EQ(Lines().size() - linesBefore, kinds.size()) << "one line per kind broken";
}

TEST_F(PowerEffectsInSceneTest, TheCameraWobblesAMomentIntoThePowerAndTheHelperPassesItsEnds) {
    auto* camera = engine::GameObject::Create("FireCamera")->AddComponent<PickaxePowerFireCamera>();
    camera->delayStartSeconds = 0.5f;
    auto* helper = engine::GameObject::Create("PowerHelper")->AddComponent<PickaxePowerHelper>();
    std::vector<std::string> seen;
    helper->OnPickaxePowerActive.AddListener(engine::Action::Keyed(this, 1, [&] { seen.push_back("active"); }));
    helper->OnPickaxePowerEnd.AddListener(engine::Action::Keyed(this, 2, [&] { seen.push_back("end"); }));
    Frames(1);
    cameraAnimation* wobble = cameraAnimation::Current();
    ASSERT_NE(wobble, nullptr) << "the main camera's";
    auto* watch = tw::test::EffectWatch::Begin();
    PPC::SetState(PS::Active);
    RunFor(0.3);
    EXPECT_FALSE(wobble->quakeOn);
    RunFor(0.3);
    EXPECT_TRUE(wobble->quakeOn);
    PPC::SetState(PS::End);
    EXPECT_FALSE(wobble->quakeOn);
    EXPECT_EQ(seen, (std::vector<std::string>{"active", "end"}));

    // A power that ends before the wobble was due never starts it.
    PPC::SetState(PS::Active);
    PPC::SetState(PS::End);
    RunFor(1.0);
    EXPECT_EQ(watch->quakes, 1);
}

}  // namespace
