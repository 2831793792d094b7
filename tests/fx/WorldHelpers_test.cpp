// The world helpers on the manual clock: the firework show's shot gap and its rockets' ends, the
// waving sprite's mesh from its picture and its rebuild on a setting change, gravity switches and
// the 2D push that turns into a pull far from the origin.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/physics/Rigidbody.h"
#include "fx/FireworkEffectScript.h"
#include "fx/WavySprite.h"
#include "fx/WorldHelpers.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using PPC = PickaxePowerController;

class WorldHelpersTest : public tw::test::EngineTest {
protected:
    static int Live(const std::string& name) {
        int n = 0;
        // The comparison adds 1 for each transform whose object has exactly this name, so the
        // template names below must stay distinct.
        for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>()) n += t->gameObject()->name() == name;
        return n;
    }
    static std::shared_ptr<engine::Template> Named(const std::string& name, bool rocket = false) {
        auto tmpl = std::make_shared<engine::Template>();
        // Captures by value, because the template is built from long after this function has
        // returned.
        tmpl->build = [name, rocket](engine::Transform* parent) {
            GameObject* go = GameObject::Create(name, parent);
            if (rocket) go->AddComponent<FireworkObjectScript>();
            return go;
        };
        return tmpl;
    }
    FireworkEffectScript* Show() {
        auto* show = GameObject::Create("FireworkPickaxe")->AddComponent<FireworkEffectScript>();
        show->FireworkEffect = Named("Burst");
        show->FireworkModel = Named("Rocket", true);
        // One rocket for each position, so a full line is three rockets.
        show->FireworkModelXPositions = {-1, 0, 1};
        Frames(1);
        return show;
    }
    static void Hit() { GameData::TouchPickEvent.Invoke(1.0, "1", false, 1.0); }
};

TEST_F(WorldHelpersTest, TheShowShootsAtMostOncePer101MillisecondsWhileThePowerRuns) {
    Show();
    Hit();
    EXPECT_EQ(Live("Burst"), 0) << "no shots before the power runs";
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    // The first hit under power fires at once. The hit 60 ms later is refused and does not restart
    // the gap: the third comes only 90 ms after the refused one but 150 ms after the shot, and it
    // fires.
    Hit();
    Frames(1, 0.06);
    Hit();  // 60 ms after the last shot
    EXPECT_EQ(Live("Burst"), 1);
    Frames(1, 0.09);
    Hit();  // 150 ms after it
    EXPECT_EQ(Live("Burst"), 2);
    // Counted from the newest burst, so both have passed their 5 s.
    RunFor(5.1);
    EXPECT_EQ(Live("Burst"), 0) << "each burst goes after 5 s";
    PPC::SignalPickaxePowerEvent(PPC::PowerState::End);
    // Half a second clears the shot gap, so a missing burst can only come from the ended power.
    Frames(1, 0.5);
    Hit();
    EXPECT_EQ(Live("Burst"), 0) << "the end of the power stops the shots";
}

TEST_F(WorldHelpersTest, WaitingRocketsGoOnTheCooldownOrAtOnceOnAPickaxeSwitch) {
    FireworkEffectScript* show = Show();
    PPC::SignalPickaxePowerTransitionEvent(PPC::PowerStateTransition::LevelUp);
    // A second level-up in the same cycle; without the once-per-cycle rule there would be six
    // rockets.
    PPC::SignalPickaxePowerTransitionEvent(PPC::PowerStateTransition::LevelUp);
    Frames(1);
    EXPECT_EQ(Live("Rocket"), 3) << "one line of rockets per power cycle";
    RunFor(1.1);
    // After 1.1 s the rise is over. The rockets are children of the show, so the height is
    // relative to it.
    for (auto* t : show->transform()->children()) EXPECT_FLOAT_EQ(t->localPosition.y, -3) << "waiting at their height";
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Cooldown);
    Frames(1);
    EXPECT_EQ(Live("Rocket"), 0);

    PPC::SignalPickaxePowerEvent(PPC::PowerState::End);  // a new cycle may line up again
    PPC::SignalPickaxePowerTransitionEvent(PPC::PowerStateTransition::LevelUp);
    Frames(1);
    ASSERT_EQ(Live("Rocket"), 3);
    // No cooldown is signalled here, so the switch alone has to clear the line.
    PickaxeController::PickaxeSwitched.Invoke();
    Frames(1);
    EXPECT_EQ(Live("Rocket"), 0);
}

TEST_F(WorldHelpersTest, TheWavingSpriteTakesItsPicturesAspectAndRebuildsOnAChange) {
    GameObject* go = GameObject::Create("Liquid");
    // The sprite builds its mesh as soon as it is activated, since no frame runs before the
    // checks. The filter, the renderer and the texture must therefore be there first.
    go->SetActive(false);
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* wave = go->AddComponent<WavySprite>();
    wave->texture = std::make_shared<engine::Texture2D>(200, 100);
    go->SetActive(true);
    EXPECT_EQ(WavySprite::Instance.get(), wave);
    // The width is fixed at 1 and the height follows the picture: 100 / 200 = 0.5.
    EXPECT_FLOAT_EQ(wave->meshWidth, 1);
    EXPECT_FLOAT_EQ(wave->meshHeight, 0.5f);
    ASSERT_TRUE(wave->mesh);
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh, wave->mesh);
    EXPECT_EQ(renderer->sharedMaterial, wave->material);
    EXPECT_EQ(wave->mesh->vertices.size(), 144u) << "12 x 12";
    int cells = 0;
    // Six indices make one cell of two triangles. Groups whose first triangle is all zeros are
    // unused room in the array and are not counted; 12 x 12 vertices leave 11 x 11 = 121 real
    // cells.
    for (size_t i = 0; i + 5 < wave->mesh->triangles.size(); i += 6)
        cells += wave->mesh->triangles[i] != 0 || wave->mesh->triangles[i + 1] != 0 || wave->mesh->triangles[i + 2] != 0;
    EXPECT_EQ(cells, 121);
    // With the pivot at the bottom centre, x runs from -0.5 to 0.5 and y from 0 to 0.5; the first
    // vertex is at the left edge and the last at the top.
    EXPECT_FLOAT_EQ(wave->mesh->vertices.front().x, -0.5f) << "pivot at the bottom centre";
    EXPECT_FLOAT_EQ(wave->mesh->vertices.back().y, 0.5f);

    wave->waveForce = 0.1f;
    // Emptied by hand so that a rebuild can be seen: only new mesh data brings the count back to
    // 144.
    wave->mesh->vertices.clear();
    Frames(1);
    EXPECT_FLOAT_EQ(wave->material->GetFloat("_WaveForce"), 0.1f);
    EXPECT_EQ(wave->mesh->vertices.size(), 144u) << "rebuilt";
    EXPECT_FLOAT_EQ(wave->material->GetFloat("_StaticSide"), 3) << "the bottom stays";
}

TEST_F(WorldHelpersTest, GravitySwitchesAndTheFarPushThatPulls) {
    GameObject* go = GameObject::Create("Gravity");
    auto* gravity = go->AddComponent<GravityHelper>();
    gravity->SetGravity(4);
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, 4);
    gravity->ResetGravity();
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, 4) << "unchanged until the next recomputation";
    GameData::UpdateGravity();
    EXPECT_FLOAT_EQ(GameData::CurrentGravity, GameData::GRAVITY_CONSTANT);

    // Each call uses a new body without gravity, so the velocity comes from the push alone. The
    // frame before the push lets the helper start, and the three after it let physics apply the
    // force.
    auto push = [&](float x) {
        GameObject* body = GameObject::Create("Body");
        body->transform()->localPosition = {x, 0, 0};
        auto* rb = body->AddComponent<engine::Rigidbody2D>();
        rb->set_gravityScale(0);
        auto* helper = body->AddComponent<RigidBody2DHelper>();
        Frames(1);
        helper->AddExplosionForce(100);
        Frames(3);
        return rb->velocity().x;
    };
    // Force and direction of offset are the same in both calls; only the distance differs, and
    // that flips the sign.
    EXPECT_GT(push(5), 0) << "near the origin: pushed away";
    EXPECT_LT(push(20), 0) << "20 units out: pulled toward the origin";
}

} // namespace
