// The biome transitions and ambient effects: one transition at a time (an unlock gets its own),
// the low-quality fade, and the ocean water brought by the trident's power.
#include "mining/BiomeEffectController.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "mining/BiomeEffectTemplates.h"
#include "mining/BiomeEffectTransitionChild.h"
#include "mining/MiningTest.h"
#include "mining/OceanEffectScript.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataSettings.h"
#include "support/EffectWatch.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"

using namespace tw::test;

namespace {

// Every biome is unlocked here, so a switch that does not happen was held back by the transitions
// and not by a lock. The templates are registered before the controller is created, and one frame
// lets it start.
class BiomeEffectsTest : public MiningTest {
protected:
    void SetUp() override {
        MiningTest::SetUp();
        BiomeEffectTemplates::Register();
        GameData::biomesUnlocked.assign(engine::EnumCount<Biomes>(), true);
        effects = engine::GameObject::Create("BiomeEffectController")->AddComponent<BiomeEffectController>();
        Frames(1);
    }
    // Tells only whether an object of that name exists; two of them would still give 1.
    static int Live(const std::string& name) { return engine::GameObject::Find(name) ? 1 : 0; }
    BiomeEffectController* effects = nullptr;
};

} // namespace

TEST_F(BiomeEffectsTest, ASecondSwitchDuringATransitionIsDroppedAndAnUnlockGetsItsOwn) {
    BiomeController::SetBiome(Biomes::Desert, true, false, false);
    Frames(1);
    EXPECT_TRUE(effects->HasCurrentTransition());
    EXPECT_EQ(Live("TransitionEffect"), 1);
    BiomeController::SetBiome(Biomes::Snow, true, false, false);  // dropped
    // Together with the check 0.1 s later this brackets the moment of the switch: Plain at about
    // 0.45 s, Desert at about 0.55 s. The transition object lives on after that and is gone within
    // the next 1.5 s.
    RunFor(0.45);
    EXPECT_EQ(Current().biomeLocation, Biomes::Plain) << "the screen is not covered yet";
    RunFor(0.1);
    EXPECT_EQ(Current().biomeLocation, Biomes::Desert);
    RunFor(1.5);
    EXPECT_FALSE(effects->HasCurrentTransition());
    EXPECT_EQ(Live("TransitionEffect"), 0);
    EXPECT_EQ(Current().biomeLocation, Biomes::Desert) << "the dropped request never switches";

    // An unlock over a running transition: both switches happen, in the order of their start.
    BiomeController::SetBiome(Biomes::Cave, true, false, false);
    // Cave starts at 0 and Nether at 0.2 s, each switching about half a second after its own
    // start. At 0.55 s Cave is in place, and at 0.75 s Nether has followed.
    RunFor(0.2);
    BiomeController::SetBiome(Biomes::Nether, true, false, true);
    EXPECT_TRUE(effects->HasCurrentTransition());
    RunFor(0.35);
    EXPECT_EQ(Current().biomeLocation, Biomes::Cave);
    RunFor(0.2);
    EXPECT_EQ(Current().biomeLocation, Biomes::Nether);
}

TEST_F(BiomeEffectsTest, AtQualityZeroTheFadeTakesThePlaceOfTheEffectAfterItsWait) {
    engine::QualitySettings::SetQualityLevel(0);
    auto tmpl = engine::Resources::Load<engine::Template>(BiomeEffectController::TransitionPath(Biomes::Desert));
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* copy = engine::Object::Instantiate(*tmpl);
    auto* child = copy->GetComponent<BiomeEffectTransitionChild>();
    ASSERT_NE(child, nullptr);
    // Changed before the copy's first frame, so the wait is already in place when the child
    // starts.
    child->LowQualityWait = 0.3f;
    auto* curtain = tw::test::EffectWatch::Begin();
    Frames(1);
    EXPECT_FALSE(child->GameObjectEffect->activeSelf());
    // The curtain has not risen at 0.2 s and has risen once at 0.4 s, on either side of the 0.3 s
    // wait. It is opaque from about 0.55 s to 1.05 s, so the look at 0.75 s falls inside the hold.
    RunFor(0.2);
    EXPECT_EQ(curtain->rises, 0);
    RunFor(0.2);
    EXPECT_EQ(curtain->rises, 1);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(FadeGUI::Instance->cGroup->alpha, 1.0f) << "faded in over 0.25 s, held for 0.5 s";
    EXPECT_FALSE(child->GameObjectEffect->activeSelf());

    // The same template at a higher quality level shows its effect object from the first frame.
    engine::QualitySettings::SetQualityLevel(2);
    engine::GameObject* rich = engine::Object::Instantiate(*tmpl);
    Frames(1);
    EXPECT_TRUE(rich->GetComponent<BiomeEffectTransitionChild>()->GameObjectEffect->activeSelf());
}

TEST_F(BiomeEffectsTest, TheAmbientEffectFollowsTheBiomeAndTheTridentsWaterOutlastsASwitchWhileItsPowerRuns) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // A mask chosen by hand, so that the check after the ocean can tell that these layers came
    // back.
    camera->cullingMask = 0x2F;
    // A shape on the field, seen by one camera or another but always once.
    engine::Screen::SetSize(540, 960);
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->transform()->localPosition = {0, 0, 5};  // in front of the camera
    crate->AddComponent<engine::MeshRenderer>()->color = engine::Color::Blue();
    // Counts the filled rectangles of the crate's color in the last drawn frame. A crate drawn by
    // two cameras would raise the number and one missed by both would lower it, so equality with
    // the first count covers both cases.
    auto fills = [] {
        int n = 0;
        for (const engine::DrawCommand& c : engine::Graphics::LastFrame().Commands())
            n += c.kind == engine::DrawCommand::Kind::FillRect && c.color == engine::Color::Blue();
        return n;
    };
    Frames(1);
    const int shown = fills();
    ASSERT_GT(shown, 0);
    bool underwater = false;
    OceanEffectScript::OceanEffectStatus.Add(engine::Delegate<void(bool)>::Anonymous([&](bool on) { underwater = on; }));
    BiomeController::SetBiome(Biomes::Ocean, false, false, false);
    Frames(2);
    EXPECT_EQ(Live("OceanEffect"), 1);
    EXPECT_TRUE(underwater);
    EXPECT_EQ(camera->cullingMask, OceanEffectScript::kWaterCullingMask) << "underwater the camera draws the water's layer";
    EXPECT_EQ(fills(), shown) << "the ocean's camera draws what the main camera leaves out";
    // The mask is read with no frame in between, so the change of quality has to reach the running
    // water within the call itself.
    GameData::SetGFXQualityLevel(0, false);
    EXPECT_EQ(camera->cullingMask, OceanEffectScript::kAllLayers) << "the simple water needs every layer";
    Frames(1);
    EXPECT_EQ(fills(), shown) << "the main camera's alone";
    GameData::SetGFXQualityLevel(2, false);
    BiomeController::SetBiome(Biomes::Desert, false, false, false);
    Frames(2);
    EXPECT_EQ(Live("OceanEffect"), 0) << "the replaced ambient effect goes at once";
    EXPECT_FALSE(underwater);
    EXPECT_EQ(camera->cullingMask, 0x2F) << "the layers it drew before the water came";

    // The water the trident's power brings into the Desert.
    PickaxeController::ActivePickaxe = Pickaxe::Trident;
    // The power is marked as running before the water is created. The water is made directly from
    // the template, so the biome stays Desert and the water belongs to no ambient effect of the
    // biome.
    PickaxePowerController::IsActive = true;
    engine::Object::Instantiate(*engine::Resources::Load<engine::Template>(BiomeEffectController::EffectPath(Biomes::Ocean)));
    RunFor(3.0);
    EXPECT_TRUE(underwater) << "risen";
    // Leaving the Ocean took its water away at once; here the running power keeps the water
    // through the switch.
    BiomeController::SetBiome(Biomes::Snow, false, false, false);
    RunFor(1.0);
    EXPECT_EQ(Live("OceanEffect"), 1) << "the power still runs";
    PickaxePowerController::IsActive = false;
    // The flag is lowered before the event goes out, so whoever handles End already sees the power
    // as stopped. The water is still there 0.2 s later and gone at 0.4 s.
    PickaxePowerController::PickaxePowerEvent.Invoke(PickaxePowerController::PowerState::End);
    RunFor(0.2);
    EXPECT_EQ(Live("OceanEffect"), 1);
    RunFor(0.2);
    EXPECT_EQ(Live("OceanEffect"), 0) << "0.3 s after the power ended";
    EXPECT_FALSE(underwater);
}
