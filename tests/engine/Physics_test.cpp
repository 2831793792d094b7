/*
 * Runs the physics engine step by step and compares the outcome with values worked out by hand. A
 * test builds its objects through Make, advances them with Steps, and then reads positions and
 * velocities, or the names that ContactLog gathered from the engine's callbacks. Queries and rays
 * are asked of colliders directly, without a step in between. The last test sends taps through the
 * UI fixture to see who receives them. Forces and moves show only after a step, so the order of
 * setting, stepping and reading matters throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "ui_Fixture.h"

using namespace engine;

namespace {

// Notes every contact, tap and fixed step its object gets.
struct ContactLog : Component {
    // Names are kept in the order of the callbacks, repeats included, so comparing with a list
    // checks both who was met and how often.
    std::vector<std::string> triggers, collisions;
    int clicks = 0;
    void OnTriggerEnter(GameObject* other) override { triggers.push_back(other->name()); }
    void OnCollisionEnter(GameObject* other) override { collisions.push_back(other->name()); }
    void OnMouseDown() override { ++clicks; }
    // The log lives on callbacks alone and needs no call per frame.
    bool WantsUpdate() const override { return false; }
};

class PhysicsTest : public tw::test::UiTest {
protected:
    // One fixed step per frame.
    void Steps(int n) { Frames(n, Time::fixedDeltaTime); }

    // The object is put in its place before the component is added, so the component joins an
    // object that already stands at `at`. Callers that need the object itself pass `out`; the
    // others reach it through the returned component.
    template <class C>
    C* Make(const char* name, Vector3 at, GameObject** out = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform()->localPosition = at;
        if (out) *out = go;
        return go->AddComponent<C>();
    }
};

using PhysicsNames = std::vector<std::string>;

TEST_F(PhysicsTest, GravityFallsTheDistanceOfTheFixedStepIntegration) {
    // Semi-implicit Euler from rest: after n steps v = -g n dt and y = -g dt^2 n (n + 1) / 2.
    const float g = 9.81f, dt = Time::fixedDeltaTime;
    GameObject* go = nullptr;
    auto* body = Make<Rigidbody>("Stone", {0, 0, 0}, &go);
    int done = 0;
    // The counts are running totals on one body: 1, then 9 more, then 40 more steps. After 50
    // steps of 0.02 s the formula gives y = -9.81 * 0.0004 * 1275 = -5.003, where continuous free
    // fall would give -4.905, so the check tells the two apart.
    for (int n : {1, 10, 50}) {
        SCOPED_TRACE(n);
        Steps(n - done);
        done = n;
        EXPECT_NEAR(go->transform()->position().y, -g * dt * dt * static_cast<float>(n * (n + 1)) / 2, 1e-3f);
        EXPECT_NEAR(body->velocity().y, -g * dt * static_cast<float>(n), 1e-4f);
    }
}

TEST_F(PhysicsTest, ForcesAndImpulsesChangeVelocityAtTheNextStep) {
    // Mass 2 shows which modes divide by it: 4 / 2 = 2 and 100 / 2 * 0.02 = 1 do, while 4 and 100
    // * 0.02 = 2 do not.
    struct Case {
        ForceMode mode;
        Vector3 amount;
        float expectedX;  // mass 2, one step of 0.02 s
    } cases[] = {
        {ForceMode::Impulse, {4, 0, 0}, 2},            // impulse over mass
        {ForceMode::VelocityChange, {4, 0, 0}, 4},
        {ForceMode::Force, {100, 0, 0}, 1},             // force over mass, times the step
        {ForceMode::Acceleration, {100, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* body = Make<Rigidbody>("Piece", {});
        body->mass = 2;
        body->set_useGravity(false);
        body->AddForce(c.amount, c.mode);
        EXPECT_FLOAT_EQ(body->velocity().x, 0);  // taken at the step
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedX, 1e-5f);
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(PhysicsTest, ExplosionPushesAwayFromItsPointFallingOffToTheRadius) {
    // The push shrinks linearly with distance: at 0.5 of a radius of 2 it is 8 * (1 - 0.25) = 6.
    // At distance 3 nothing is left. A radius of 0 turns the falloff off, so even 30 units away
    // the full 8 arrives, pointing away from the origin.
    struct Case {
        const char* what;
        Vector3 at;
        float radius;
        Vector3 expected;  // impulse 8, mass 1
    } cases[] = {
        {"a quarter of the radius away", {0.5f, 0, 0}, 2, {6, 0, 0}},
        {"beyond the radius", {0, 3, 0}, 2, {0, 0, 0}},
        {"no radius reaches everywhere", {0, -30, 0}, 0, {0, -8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* body = Make<Rigidbody>("Piece", c.at);
        // The whole velocity vector is compared below, and a single step of gravity would add
        // -0.196 to y.
        body->set_useGravity(false);
        body->AddExplosionForce(8, {0, 0, 0}, c.radius, 0, ForceMode::Impulse);
        Steps(1);
        EXPECT_NEAR((body->velocity() - c.expected).Magnitude(), 0, 1e-4f);
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(PhysicsTest, Body2DFallsByItsGravityScaleAndTurnsInDegrees) {
    GameObject* go = nullptr;
    auto* body = Make<Rigidbody2D>("Carrot", {0, 0, 5}, &go);
    body->set_gravityScale(0.5f);
    body->AddForce({1, 0}, ForceMode2D::Impulse);
    Steps(10);
    // Ten steps of 0.02 s make the 0.2 s here; at half gravity the speed is -0.981.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.5f * 0.2f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 5);  // a 2D body keeps its depth
    // Set only now, so that the turn measured below comes from a single step.
    body->set_angularVelocity(90);
    Steps(1);
    // The step divides the spin by 1.001, which leaves about 89.91 degrees per second. Over 0.02 s
    // that is a turn of about 1.8 degrees, and the tolerance below covers the small loss.
    EXPECT_NEAR(body->angularVelocity(), 90 / (1 + 0.05f * 0.02f), 1e-3f);
    EXPECT_NEAR(go->transform()->rotation().EulerAngles().z, 1.8f, 0.01f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresForcesAndGravityButFollowsItsTransform) {
    GameObject* go = nullptr;
    auto* body = Make<Rigidbody>("Lift", {1, 2, 0}, &go);
    body->set_isKinematic(true);
    body->AddForce({0, 500, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(body->velocity(), Vector3::Zero());
    // The move is carried out by the next step, and the body arrives exactly.
    body->MovePosition({3, 2, 0});
    Steps(1);
    EXPECT_EQ(go->transform()->position(), (Vector3{3, 2, 0}));
    // Switched back it falls again.
    body->set_isKinematic(false);
    Steps(1);
    // This also shows that the impulse of 500 given while kinematic was not stored up: it would
    // have thrown the body upwards now.
    EXPECT_LT(go->transform()->position().y, 2.0f);
}

TEST_F(PhysicsTest, BodyLandsOnTheFloorRaisesCollisionOnceAndFallsAsleep) {
    GameObject* ball = nullptr;
    GameObject* floor = nullptr;
    Make<SphereCollider>("Ball", {0, 2, 0}, &ball);
    auto* body = ball->AddComponent<Rigidbody>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    Make<PlaneCollider>("Floor", {0, 0, 0}, &floor);
    auto* floorLog = floor->AddComponent<ContactLog>();

    // The drop of 1.5 units takes about 0.55 s, or 28 steps; the rest of the 2 s is for settling
    // and falling asleep.
    Steps(100);
    // At rest the centre lies one radius above the plane.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(ballLog->collisions, PhysicsNames{"Floor"});
    EXPECT_EQ(floorLog->collisions, PhysicsNames{"Ball"});
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);

    // Woken while resting on the floor: still the same contact, no second enter.
    body->WakeUp();
    Steps(5);
    EXPECT_EQ(ballLog->collisions, PhysicsNames{"Floor"});
    // Thrown up and landing again is a new contact.
    body->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    // At 8 units per second the flight lasts about 1.6 s, some 82 steps, so 150 steps include the
    // landing.
    Steps(150);
    EXPECT_EQ(ballLog->collisions, (PhysicsNames{"Floor", "Floor"}));
}

TEST_F(PhysicsTest, TriggerEnterFiresOnEntryNotWhileStaying) {
    GameObject* zone = nullptr;
    auto* box = Make<BoxCollider>("Zone", {0, 0, 0}, &zone);
    // The zone reaches from -1 to 1 along x, so the probe with its radius of 0.25 overlaps it
    // while its centre is within 1.25 of the middle.
    box->size = {2, 2, 2};
    box->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* probe = nullptr;
    Make<SphereCollider>("Probe", {-3, 0, 0}, &probe)->radius = 0.25f;
    // A kinematic body stays where the walk puts it, as gravity does not pull it away.
    probe->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* probeLog = probe->AddComponent<ContactLog>();

    // Moves the probe in either direction, one physics step per half unit, both ends included.
    // Halves are exact in binary, so x meets `to` without rounding error.
    auto walk = [&](float from, float to) {
        for (float x = from; from < to ? x <= to : x >= to; x += from < to ? 0.5f : -0.5f) {
            probe->transform()->localPosition.x = x;
            Steps(1);
        }
    };
    walk(-3, 0);
    Steps(30);  // staying inside
    EXPECT_EQ(zoneLog->triggers, PhysicsNames{"Probe"});
    EXPECT_EQ(probeLog->triggers, PhysicsNames{"Zone"});
    EXPECT_TRUE(zoneLog->collisions.empty());
    // The way out starts inside and adds no entry; the probe is clear of the zone from x = 1.5 on.
    // Only the way back counts as the second entry.
    walk(0, 3);
    walk(3, 0);
    EXPECT_EQ(zoneLog->triggers, (PhysicsNames{"Probe", "Probe"}));

    // A body that falls asleep inside is still inside: no new entry when it wakes.
    GameObject* pebble = nullptr;
    // The pebble starts inside the zone, with a gap of 0.15 to the probe resting at the origin, so
    // the two do not touch.
    Make<SphereCollider>("Pebble", {0.5f, 0, 0}, &pebble)->radius = 0.1f;
    auto* body = pebble->AddComponent<Rigidbody>();
    // Without gravity it lies still and can fall asleep inside the zone.
    body->set_useGravity(false);
    Steps(40);
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    Steps(5);
    EXPECT_EQ(zoneLog->triggers, (PhysicsNames{"Probe", "Probe", "Pebble"}));
    // Switched off and on again, it enters anew.
    pebble->SetActive(false);
    Steps(1);
    pebble->SetActive(true);
    Steps(1);
    EXPECT_EQ(zoneLog->triggers, (PhysicsNames{"Probe", "Probe", "Pebble", "Pebble"}));
}

TEST_F(PhysicsTest, PointQueryFindsTheTopmost2DColliderAndSkipsDisabledOnes) {
    GameObject *back = nullptr, *middle = nullptr, *front = nullptr;
    Make<BoxCollider2D>("Back", {0, 0, 2}, &back)->size = {4, 4};
    Make<CircleCollider2D>("Middle", {0, 0, 1}, &middle)->radius = 1;
    // Covers x from 0 to 1, so the point (0.5, 0) lies in all three shapes while (-0.5, 0) misses
    // this one. A smaller z lies nearer the viewer and wins.
    auto* frontBox = Make<BoxCollider2D>("Front", {0.5f, 0, 0}, &front);
    frontBox->size = {1, 1};
    frontBox->isTrigger = true;  // point queries see triggers
    auto nameAt = [](Vector2 p, int32_t mask = Physics::DefaultRaycastLayers) {
        Collider2D* c = Physics2D::OverlapPoint(p, mask);
        return c ? c->gameObject()->name() : std::string("none");
    };
    struct Case {
        const char* what;
        Vector2 point;
        const char* expected;
    } cases[] = {
        {"all three overlap", {0.5f, 0}, "Front"},
        {"outside the front box", {-0.5f, 0}, "Middle"},
        {"only the back box", {1.8f, 1.8f}, "Back"},
        {"nothing", {5, 5}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nameAt(c.point), c.expected);
    }
    // From here the stack is peeled from the top at one fixed point: by switching off a component,
    // then a whole object, then by a layer that the default mask leaves out.
    frontBox->set_enabled(false);
    EXPECT_EQ(nameAt({0.5f, 0}), "Middle");
    middle->SetActive(false);
    EXPECT_EQ(nameAt({0.5f, 0}), "Back");
    back->layer = 2;  // "Ignore Raycast"
    EXPECT_EQ(nameAt({0.5f, 0}), "none");
    EXPECT_EQ(nameAt({0.5f, 0}, Physics::AllLayers), "Back");
    // Equal depth: the one enabled last lies on top.
    Make<BoxCollider2D>("Late", {0, 0, 2})->size = {4, 4};
    EXPECT_EQ(nameAt({0.5f, 0}, Physics::AllLayers), "Late");
    // A zero-length ray is the same point test.
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0}, Vector2::Zero(), 0, Physics::AllLayers);
    // The hit must be valid before its collider is followed.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Late");
}

TEST_F(PhysicsTest, OverlapSphereHonoursTheMaskAndCanSkipTriggers) {
    auto add = [&](const char* name, int layer, bool trigger) {
        GameObject* go = nullptr;
        Make<SphereCollider>(name, {0.2f, 0, 0}, &go)->isTrigger = trigger;
        go->layer = layer;
    };
    add("Creep", 15, false);
    add("Aura", 15, true);
    add("Wall", 0, false);
    GameObject* box = nullptr;
    Make<BoxCollider>("Boss", {1.2f, 0, 0}, &box);  // its face at 0.7 is inside the radius
    box->layer = 15;
    Make<SphereCollider>("Far", {5, 0, 0})->gameObject()->layer = 15;

    auto names = [](const std::vector<Collider*>& cs) {
        PhysicsNames out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        return out;
    };
    // 0x8000 is 1 << 15, the bit of layer 15. Results are compared in order, and they come in the
    // order the colliders were made. "Far" lies out of reach and is missing even where its layer
    // matches.
    struct Case {
        const char* what;
        int32_t mask;
        QueryTriggerInteraction triggers;
        PhysicsNames expected;
    } cases[] = {
        {"layer 15 without triggers", 0x8000, QueryTriggerInteraction::Ignore, {"Creep", "Boss"}},
        {"layer 15 with triggers", 0x8000, QueryTriggerInteraction::Collide, {"Creep", "Aura", "Boss"}},
        {"every layer", Physics::AllLayers, QueryTriggerInteraction::Ignore, {"Creep", "Wall", "Boss"}},
        {"no layer", 0, QueryTriggerInteraction::Collide, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, c.mask, c.triggers)), c.expected);
    }
}

TEST_F(PhysicsTest, RayFindsTheNearestColliderAndSeesTurnedBoxes) {
    auto* near = Make<BoxCollider>("Near", {0, 0, 3});
    // The turn is about the ray's own axis, so the front face stays at z = 2.5 and only the
    // outline seen along z changes.
    near->transform()->localRotation = Quaternion::Euler(0, 0, 45);
    Make<SphereCollider>("Far", {0, 0, 6})->radius = 2;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    // From z = -10 to the face at 2.5, which is also why a ray of length 12 finds nothing below.
    EXPECT_NEAR(hit.distance, 12.5f, 1e-4f);
    // A ray past the turned box's corner (it reaches 0.707 along x) but inside its bounds misses it.
    ASSERT_TRUE(Physics::Raycast({{0.45f, 0.45f, -10}, {0, 0, 1}}, hit));
    // The turned box covers points where |x| + |y| is at most 0.707; here the sum is 0.9. An
    // unturned box, reaching 0.5 each way, would have been hit.
    EXPECT_EQ(hit.collider->gameObject()->name(), "Far");
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, hit, 12.0f));  // too short
}

TEST_F(PhysicsTest, ClickGoesToTheUiFirstThenToTheNearestCollider) {
    // The default view looks from (0, 0, -10) along +z: the world origin is the screen's centre.
    GameObject* target = nullptr;
    Make<BoxCollider2D>("Target", {0, 0, 0}, &target)->size = {2, 2};
    auto* targetLog = target->AddComponent<ContactLog>();
    GameObject* behind = nullptr;
    Make<SphereCollider>("Behind", {0, 0, 4}, &behind);
    auto* behindLog = behind->AddComponent<ContactLog>();
    // The panel is centred on (270, 480), the screen's centre, and so covers both targets in the
    // world.
    GameObject* panel = Box("Panel", root->transform(), {220, 430, 100, 100});
    auto* button = panel->AddComponent<Button>();
    int uiClicks = 0;
    button->onClick.Add(Action::Anonymous([&] { ++uiClicks; }));

    Tap(270, 480);
    EXPECT_EQ(uiClicks, 1);
    EXPECT_EQ(targetLog->clicks, 0);
    EXPECT_EQ(behindLog->clicks, 0);

    panel->SetActive(false);
    Tap(270, 480);
    EXPECT_EQ(targetLog->clicks, 1);  // the 2D box is nearer than the sphere behind it
    EXPECT_EQ(behindLog->clicks, 0);
    // Now behind the sphere at z = 4. 2D and 3D colliders are ranked together by depth.
    target->transform()->localPosition.z = 8;
    Tap(270, 480);
    EXPECT_EQ(behindLog->clicks, 1);
    // A tap beside everything reaches nobody; holding the press does not repeat it.
    Tap(20, 20);
    Press(270, 480);
    Frames(10);
    // One click from before plus one for the press, although it was held for ten frames.
    EXPECT_EQ(behindLog->clicks, 2);
    EXPECT_EQ(targetLog->clicks, 1);
}

} // namespace
