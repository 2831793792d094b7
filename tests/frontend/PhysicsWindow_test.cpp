// Physics in the window: pieces thrown up with a spin fall, bounce off a ledge and come to rest on
// the floor, drawn as turned squares and discs in their colours, under a frost overlay. The
// screenshot goes to $TW_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/Renderer.h"
#include "engine/ScreenOverlay.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/SdlFrontend.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Runs the engine against a real SDL window, with no booted game: the test builds its own scene,
// and the fixture only lends the window to Graphics as its renderer.
class PhysicsWindowTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(window.Open(540, 960, true)) << window.LastError();
        // Graphics is given a plain pointer to the fixture's member, so the window has to stay
        // open for as long as it is set.
        Graphics::SetRenderer(&window);
    }
    void TearDown() override {
        // Reverse order of SetUp: the renderer is unset first, so Graphics never points at a
        // closed window.
        Graphics::SetRenderer(nullptr);
        window.Close();
        EngineTest::TearDown();
    }
    frontend::SdlFrontend window;
};

TEST_F(PhysicsWindowTest, ThrownPiecesFallAndRestOnTheFloorInTheirColours) {
    GameObject* floor = GameObject::Create("Quad_Floor");
    floor->transform()->localPosition = {0, -4, 0};
    floor->AddComponent<PlaneCollider>();
    GameObject* ledge = GameObject::Create("Ledge");
    ledge->transform()->localPosition = {-1.5f, -1, 0};
    // The tilt keeps the ledge from being a shelf: a piece that stayed on it, near y -1, would
    // fail the height check at the end.
    ledge->transform()->localRotation = Quaternion::Euler(0, 0, -20);
    ledge->AddComponent<BoxCollider>()->size = {2.5f, 0.3f, 1};
    ledge->AddComponent<MeshRenderer>()->color = Color::Gray();
    GameObject* mob = GameObject::Create("Mob");
    mob->transform()->localPosition = {1.5f, 3, 0};
    mob->AddComponent<CircleCollider2D>()->radius = 0.6f;
    mob->AddComponent<MeshRenderer>()->color = {0.9f, 0.3f, 0.6f, 1};

    const Color colours[] = {{0.55f, 0.35f, 0.2f, 1}, {0.4f, 0.75f, 0.3f, 1}, {0.85f, 0.8f, 0.3f, 1}, {0.5f, 0.6f, 0.9f, 1}};
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 12; ++i) {
        GameObject* p = GameObject::Create("Piece" + std::to_string(i));
        p->tag = "ExplodeBlocks";
        // Starts run from x -1.8 to 2.05 in steps of 0.35, at three heights from 0.5 to 0.7.
        p->transform()->localPosition = {-1.8f + 0.35f * static_cast<float>(i), 0.5f + 0.1f * static_cast<float>(i % 3), -0.5f};
        // Pieces 2, 5, 8 and 11 are spheres, the other eight boxes.
        if (i % 3 == 2)
            p->AddComponent<SphereCollider>()->radius = 0.22f;
        else
            p->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
        p->AddComponent<MeshRenderer>()->color = colours[i % 4];
        auto* body = p->AddComponent<Rigidbody>();
        body->set_angularVelocity({0.3f * static_cast<float>(i % 4), 0.5f, 2.0f - 0.4f * static_cast<float>(i % 5)});
        // The sideways push cycles through -1.2, -0.6, 0, 0.6 and 1.2, so neighbours part; the
        // upward 4 is the same for all.
        body->AddForce({0.6f * static_cast<float>(i % 5) - 1.2f, 4, -0.5f}, ForceMode::Impulse);
        pieces.push_back(p);
    }
    auto* frost = GameObject::Create("FrostEffect")->AddComponent<ScreenOverlay>();
    frost->look = "Frost";
    frost->tint = {0.75f, 0.9f, 1, 0.5f};
    frost->SetFloat(frost->strengthProperty, 0.4f);

    // 150 fixed steps of 1/60 make 2.5 simulated seconds, however fast the machine runs.
    for (int i = 0; i < 150; ++i) {
        window.PumpEvents();
        Engine::StepFrame(1.0 / 60.0);
    }
    for (GameObject* p : pieces) {
        SCOPED_TRACE(p->name());
        // The floor is at y -4 and positions are centres: a box lying flat rests near -3.8, a
        // sphere near -3.78. Below -4 a piece has sunk through; above -3.5 it is still in the air
        // or held up.
        EXPECT_GT(p->transform()->position().y, -4.0f);
        EXPECT_LT(p->transform()->position().y, -3.5f);
    }
    const char* dir = std::getenv("TW_SCREENSHOT_DIR");
    const std::string path = (dir ? std::string(dir) : dataDir) + "/physics-pieces.png";
    ASSERT_TRUE(window.WriteScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
