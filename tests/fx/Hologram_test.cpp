// The hologram: particles drawn into the shape's points (or its place when the shape has too few),
// way points as they move, static particles kept alive only while it is on, dissolving ones dying
// away once it is off; and the rotator turning about what it draws.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/physics/Collider.h"
#include "fx/HoloRotator.h"
#include "fx/HologramControlScript.h"
#include "support/EngineTest.h"

namespace {

// Runs the hologram script on a real particle system and reads the live particles back to see
// where they went and how long they have left. The script takes its shape from a mesh or from
// tagged objects in the scene, and a test changes that shape, the switches or the object's place
// between frames. Changes show after the next frame, so a step of the clock comes before the
// particles are read again. The last test leaves particles aside and checks the rotator by its
// transform.
class HologramTest : public tw::test::EngineTest {
protected:
    // Also sets the fixture's system pointer, which the tests read, so a second call would leave
    // it on the newer hologram. With no points the mesh is there but empty.
    HologramControlScript* Hologram(std::vector<engine::Vector3> points, engine::Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create("Hologram");
        go->transform()->set_position(at);
        system = go->AddComponent<engine::ParticleSystem>();
        system->startLifetime = 3;
        auto* holo = go->AddComponent<HologramControlScript>();
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = std::move(points);
        holo->SourceMeshObject = mesh;
        holo->ParticleSpeed = 60;  // with 1/60 s frames, each particle lands on its point at once
        return holo;
    }
    engine::ParticleSystem* system = nullptr;
};

TEST_F(HologramTest, ParticlesGatherOnThePointsOrAtThePlaceWhenTheShapeHasTooFew) {
    HologramControlScript* holo = Hologram({{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}, {10, 0, 0});
    holo->GatherScale = 2;
    RunFor(0.5);
    std::vector<engine::Particle> live;
    ASSERT_EQ(system->GetParticles(live), 3) << "no more particles than points";
    // The object's place plus the point times the scale: 10 + 1 * 2 = 12.
    EXPECT_NEAR(live[0].position.x, 12, 1e-3f);
    EXPECT_NEAR(live[1].position.y, 4, 1e-3f);
    EXPECT_NEAR(live[2].position.z, 6, 1e-3f);

    // One point for three live particles brings on the too-few case: even the first goes to x =
    // 10, not to its scaled point at 12.
    holo->SourceMeshObject->vertices.resize(1);
    system->maxParticles = 3;  // three still live this frame
    Frames(1);
    system->GetParticles(live);
    for (const engine::Particle& p : live) EXPECT_NEAR(p.position.x, 10, 1e-3f) << "all to the shape's place";
}

TEST_F(HologramTest, WayPointsMakeTheShapeAsTheyMoveWhateverTheGatherPlaceAndScale) {
    engine::GameObject* a = engine::GameObject::Create("A");
    // The tag is what ties this object to the hologram; nothing else in the test links them.
    a->tag = "WayPoint";
    a->transform()->set_position({1, 1, 0});
    HologramControlScript* holo = Hologram({}, {50, 0, 0});
    holo->UseWayPoints = true;
    holo->GatherScale = 5;
    RunFor(0.5);
    std::vector<engine::Particle> live;
    ASSERT_EQ(system->GetParticles(live), 1);
    // With the place and scale applied, x would be 50 + 1 * 5 = 55; way points are already world
    // positions, and the script sets the scale itself back to 1.
    EXPECT_NEAR(live[0].position.x, 1, 1e-3f);
    a->transform()->set_position({-4, 2, 0});
    Frames(2);
    system->GetParticles(live);
    EXPECT_NEAR(live[0].position.x, -4, 1e-3f);
    EXPECT_FLOAT_EQ(holo->GatherScale, 1);
}

TEST_F(HologramTest, StaticParticlesLiveWhileOnAndDissolvingOnesLoseHalfASecondAFrameWhenOff) {
    HologramControlScript* holo = Hologram({{1, 0, 0}, {2, 0, 0}});
    // Far longer than the 3 s start life, so two particles still there means their life is being
    // renewed.
    RunFor(10.0);
    EXPECT_EQ(system->particleCount(), 2) << "their life is held at 5 s";
    // With no new particles coming, the count can fall; 4.9 s is just inside the held life of 5 s
    // and 5.1 s just past it.
    holo->ParticleRate = 0;
    holo->Enable = false;
    RunFor(4.9);
    EXPECT_EQ(system->particleCount(), 2);
    RunFor(0.2);
    EXPECT_EQ(system->particleCount(), 0) << "off, they end with the life they had";

    holo->Enable = true;
    holo->ParticleStatic = false;
    engine::Particle lone;
    lone.startLifetime = lone.remainingLifetime = 3;
    system->SetParticles({lone}, 1);
    // No frame runs between switching on and off again, so the particle meets a single frame, in
    // the off state: 3 - 0.0167 - 0.5 = 2.4833 s.
    holo->Enable = false;
    Frames(1);
    std::vector<engine::Particle> live;
    ASSERT_EQ(system->GetParticles(live), 1);
    EXPECT_NEAR(live[0].remainingLifetime, 3 - 1.0f / 60 - 0.5f, 1e-4f);
}

TEST_F(HologramTest, TheRotatorMovesByWhatItDrawsThenTurnsAtItsSpeeds) {
    engine::GameObject* go = engine::GameObject::Create("Rotated");
    go->transform()->set_position({1, 0, 0});
    go->AddComponent<engine::Renderer>();
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->center = {0, 2, 0};
    auto* rotator = go->AddComponent<HoloRotator>();
    rotator->useCenter = true;
    rotator->speedZ = 90;
    Frames(1);
    // The shift is the box's centre in the world, (1, 0) + (0, 2) = (1, 2), which takes the object
    // from (1, 0) to (2, 2); the local offset alone would leave x at 1.
    EXPECT_NEAR(go->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, 2, 1e-3f);
    RunFor(1.0);
    // A frame turns it 90 / 60 = 1.5 degrees, so the tolerance of 2 allows for one frame more or
    // less.
    EXPECT_NEAR(go->transform()->localRotation.EulerAngles().z, 90, 2.0f);
}

} // namespace
