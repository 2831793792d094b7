// The quality gates and the particle manager: a gate plays only at the levels it is set for and
// never follows a later change, a model's two variants follow the setting, the shared effects
// show by level, one manager at a time, and the biome gravity goes back to normal on a biome
// change.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "fx/ParticleQualityGates.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "state/GameDataSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// Sets the graphics level and the gravity, which are global in GameData, and checks what the
// effects make of them. A gate reads the level once, in its first frame, while the model switch
// and the manager answer to later changes. Tests therefore set the level, create or call
// something, run a frame and then look at the emitters in the scene. The templates are registered
// in SetUp, before a test creates a manager or asks for an effect.
class ParticleQualityGatesTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ParticleSystemManager::RegisterTemplates();
    }
    static int Count(const char* name) {
        int n = 0;
        // Counts emitters and not objects: the comparison adds 1 for each emitter whose object
        // bears the name, so an object with two would count twice.
        for (auto* e : engine::Object::FindObjectsOfType<engine::ParticleEmitter>()) n += e->gameObject()->name() == name;
        return n;
    }
};

TEST_F(ParticleQualityGatesTest, AGateSetForHighStaysSilentBelowItEvenWhenTheLevelRisesLater) {
    for (int level : {0, 1, 2}) {
        GameData::SetGFXQualityLevel(level, false);
        GameObject* go = GameObject::Create("Sparkles");
        auto* gate = go->AddComponent<ParticleQualityGate>();
        gate->HighQuality = true;
        // The gate's settings have to be in place before the first frame, because that is when it
        // decides.
        gate->particleSystemTarget = go->AddComponent<engine::ParticleEmitter>();
        Frames(1);
        // Raising the level to 2 would start the gates made at 0 and 1 if they looked again; for
        // the gate made at 2 it changes nothing.
        GameData::SetGFXQualityLevel(2, false);
        Frames(1);
        EXPECT_EQ(gate->particleSystemTarget->emit, level == 2) << "level " << level;
    }
}

TEST_F(ParticleQualityGatesTest, TheModelVariantFollowsTheSetting) {
    GameData::SetGFXQualityLevel(2, false);
    auto* dual = GameObject::Create("Model")->AddComponent<DualRendererQualityScript>();
    dual->LowQualityVariant = GameObject::Create("Low");
    dual->HighQualityVariant = GameObject::Create("High");
    Frames(1);
    EXPECT_FALSE(dual->LowQualityVariant->activeSelf());
    EXPECT_TRUE(dual->HighQualityVariant->activeSelf());
    GameData::SetGFXQualityLevel(1, false);
    // No frame runs between the new level and this check, so the switch has to happen within the
    // call that sets the level.
    EXPECT_TRUE(dual->LowQualityVariant->activeSelf()) << "at once";
    EXPECT_FALSE(dual->HighQualityVariant->activeSelf());
}

TEST_F(ParticleQualityGatesTest, TheManagerShowsItsEffectsByLevelAndOnlyOneManagerStays) {
    ParticleSystemManager* manager = ParticleSystemManager::Create();
    ParticleSystemManager* second = ParticleSystemManager::Create();
    // The handle is taken while the object still lives and turns false once it is gone; the plain
    // pointer second must not be used after the next frame.
    engine::Handle<GameObject> secondObject = second->gameObject();
    Frames(1);
    EXPECT_EQ(ParticleSystemManager::Instance(), manager);
    EXPECT_FALSE(secondObject) << "a second manager removes its own object";

    GameData::SetGFXQualityLevel(0, false);
    manager->OnCreepExplosion();
    PickaxeGO_Controller::ShowUnlockStars();
    Frames(1);
    EXPECT_EQ(Count("CreepExplosionParticles"), 0) << "no extra particles at the lowest level";
    EXPECT_EQ(Count("PickUnlockStars"), 1) << "the unlock stars at every level";
    GameData::SetGFXQualityLevel(1, false);
    manager->OnCreepExplosion();
    Frames(1);
    // Exactly one: the burst asked for at level 0 was dropped, not kept for later, or there would
    // now be two.
    EXPECT_EQ(Count("CreepExplosionParticles"), 1);
    // The wait is counted from the newer effect, so the older stars are past their time as well.
    RunFor(ParticleSystemManager::kEffectSeconds + 0.1);
    EXPECT_EQ(Count("CreepExplosionParticles") + Count("PickUnlockStars"), 0) << "the effects remove themselves";
}

TEST_F(ParticleQualityGatesTest, ABiomeWithoutGravityOfItsOwnPutsTheBiomeGravityBack) {
    ParticleSystemManager::Create();
    Frames(1);
    GameData::CurrentBiomeGravity = 3;  // what the Ocean's effect left
    // Writing the field alone does not reach CurrentGravity; this call carries it over, and the
    // assertion makes sure the test starts from a changed gravity.
    GameData::UpdateGravity();
    ASSERT_FLOAT_EQ(GameData::CurrentGravity, 3);
    BiomeController::SetBiome(Biomes::Ocean, false, true, false);
    EXPECT_FLOAT_EQ(GameData::CurrentBiomeGravity, 3) << "the Ocean keeps its own";
    BiomeController::SetBiome(Biomes::Plain, false, true, false);
    EXPECT_FLOAT_EQ(GameData::CurrentBiomeGravity, GameData::GRAVITY_CONSTANT);
    // The test does not call UpdateGravity after the change to Plain, so SetBiome has to bring
    // CurrentGravity up to date itself.
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, GameData::CurrentPickaxeGravity);
}

} // namespace
