// A pickaxe's level on its model: the glow's colour and pulse, parts and textures by level tier,
// and the upgrade's hologram that spreads and removes itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PickaxeTest.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "fx/HologramControlScript.h"
#include "pickaxes/PickaxeGlowScript.h"
#include "pickaxes/PickaxeLevelGameObjectHelper.h"
#include "pickaxes/PickaxeLevelMaterialHelper.h"
#include "pickaxes/PickaxeUpgradeParticleEffect.h"

namespace {

class PickaxeLevelVisualsTest : public tw::test::PickaxeTest {
protected:
    // Sets Wood's level without raising an event. A test that wants running visuals to look at the
    // level again also calls SignalPickaxeUpgradeEvent.
    static void AtLevel(int32_t level) { Own(Pickaxe::Wood, level); }
};

TEST_F(PickaxeLevelVisualsTest, PartsFollowTheTierAndAListWithoutItShowsItsFirstPart) {
    auto* helperObject = engine::GameObject::Create("Model");
    auto* helper = helperObject->AddComponent<PickaxeLevelGameObjectHelper>();
    engine::GameObject* parts[3];
    const int32_t tiers[3] = {1, 4, 9};
    for (int i = 0; i < 3; ++i) {
        parts[i] = engine::GameObject::Create("Part" + std::to_string(i), helperObject->transform());
        helper->LevelGameObjectDefinitions.push_back({tiers[i], parts[i]});
    }
    // From level 10 the tier is the level wrapped into 1 to 9, so 13 gives 13 - 9 = 4 and 18 gives
    // 9. Exactly one part shows in each case.
    const struct {
        int32_t level;
        bool shown[3];
    } cases[] = {
        {4, {false, true, false}},
        {13, {false, true, false}},  // tier 4 again past the glow start
        {7, {true, false, false}},   // no part for tier 7: the first
        {18, {false, false, true}},
    };
    AtLevel(1);
    // This frame comes after the part list is filled and before the first signal, so the helper is
    // running with its full list when the loop begins.
    Frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        AtLevel(c.level);
        PC::SignalPickaxeUpgradeEvent();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(parts[i]->activeSelf(), c.shown[i]) << i;
    }
}

TEST_F(PickaxeLevelVisualsTest, ATierPastTheTextureListKeepsTheTexture) {
    auto* helper = engine::GameObject::Create("Model")->AddComponent<PickaxeLevelMaterialHelper>();
    helper->MaterialInstance = std::make_shared<engine::Material>();
    // A recognisable starting texture, so that keeping it can be told from setting one.
    helper->MaterialInstance->mainTexture = "own";
    for (int i = 1; i <= 5; ++i) helper->LevelTextures.push_back("tier" + std::to_string(i));
    AtLevel(7);
    Frames(1);
    EXPECT_EQ(helper->MaterialInstance->mainTexture, "own") << "5 textures, tier 7";
    // 14 - 9 = 5 picks the last of the five textures, the highest tier this list can serve.
    AtLevel(14);  // tier 5
    PC::SignalPickaxeUpgradeEvent();
    EXPECT_EQ(helper->MaterialInstance->mainTexture, "tier5");
}

TEST_F(PickaxeLevelVisualsTest, ANewModelStartsUnlitAndPulsesOnlyWhenItsPickaxeGlows) {
    auto* part = engine::GameObject::Create("Part")->AddComponent<engine::MeshRenderer>();
    part->drawShape = false;
    part->sharedMaterial = std::make_shared<engine::Material>();
    // A strength other than 0, so the check below proves that the script resets it.
    part->sharedMaterial->SetFloat(PickaxeGlowScript::kStrengthProperty, 0.7f);
    auto* glow = engine::GameObject::Create("Model")->AddComponent<PickaxeGlowScript>();
    glow->baseRenderers.emplace_back(part);
    // Level 9 is the last without a glow and 10 the first with one, so the two halves of the test
    // sit on either side of the border.
    AtLevel(9);
    Frames(1);
    // A reference to the shared material itself, so the colour the script writes after the upgrade
    // is seen through it too.
    const engine::Material& m = *part->sharedMaterial;
    EXPECT_EQ(m.GetFloat(PickaxeGlowScript::kStrengthProperty), 0.0f) << "starts without strength";
    EXPECT_EQ(m.GetColor(PickaxeGlowScript::kColorProperty), engine::Color::White()) << "white at the glow start";
    EXPECT_FALSE(glow->glowEnabled);

    AtLevel(10);
    PC::SignalPickaxeUpgradeEvent();
    EXPECT_TRUE(glow->glowEnabled);
    EXPECT_EQ(m.GetColor(PickaxeGlowScript::kColorProperty), PC::GlowColorForLevel(10));
}

TEST_F(PickaxeLevelVisualsTest, TheUpgradeHologramGathersBurstsSpreadsAndGoes) {
    // The template has to be registered before the path is loaded.
    PickaxeUpgradeParticleEffect::RegisterTemplate();
    auto tpl = engine::Resources::Load<engine::Template>("Prefabs/PickaxeUpgradeEffect");
    ASSERT_TRUE(tpl);
    // The handle turns false once the effect is destroyed. The last check relies on that, as a raw
    // pointer would dangle.
    engine::Handle<engine::GameObject> effect(engine::Object::Instantiate(*tpl));
    Frames(1);
    auto* holo = effect->GetComponentInChildren<HologramControlScript>();
    ASSERT_NE(holo, nullptr);
    // The waits add up: the checks fall at about 2.8, 3.0, 4.0, 7.0 and 7.9 seconds, one in each
    // phase and the last just after the end. Changing one duration moves all later checks.
    RunFor(2.8);
    EXPECT_FLOAT_EQ(holo->GatherScale, 1.0f) << "waits before it gathers";
    RunFor(0.2);
    EXPECT_NE(holo->GatherScale, 1.0f) << "gathering in and bursting out";
    RunFor(1.0);
    EXPECT_GT(holo->GatherScale, 5.0f) << "lingering, burst out";
    EXPECT_LE(holo->GatherScale, 6.0f);
    RunFor(3.0);
    EXPECT_GT(holo->GatherScale, 40.0f) << "spreading away";
    RunFor(0.9);
    EXPECT_FALSE(effect) << "gone after about 7.7 s";
}

}  // namespace
