// One fixed physics step with 500 moving bodies among 2,000 static colliders, and the same field
// once every body has fallen asleep (which should cost next to nothing).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

// A 50 x 40 field of small boxes and balls (every seventh a trigger), and bodies driven along
// lanes across it at steady speeds, wrapping round at its edge: they keep meeting statics,
// triggers and each other for as long as the benchmark runs, without piling up.
struct Field {
    std::vector<Rigidbody*> bodies;
    std::vector<float> speeds;

    explicit Field(bool moving) {
        Debug::SetQuiet(true);
        Engine::ResetForTests();
        for (int i = 0; i < 2000; ++i) {
            GameObject* go = GameObject::Create("Static" + std::to_string(i));
            go->transform()->localPosition = {static_cast<float>(i % 50) * 2 - 50, static_cast<float>(i / 50) * 2 - 40, 0};
            if (i % 2 == 0)
                go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
            else
                go->AddComponent<SphereCollider>()->radius = 0.3f;
            if (i % 7 == 0) go->GetComponent<Collider>()->isTrigger = true;
        }
        for (int i = 0; i < 500; ++i) {
            GameObject* go = GameObject::Create("Body" + std::to_string(i));
            go->transform()->localPosition = {static_cast<float>(i * 13 % 100) - 50, static_cast<float>(i % 80) - 40, 0};
            go->AddComponent<SphereCollider>()->radius = 0.25f;
            auto* body = go->AddComponent<Rigidbody>();
            body->set_useGravity(false);
            bodies.push_back(body);
            speeds.push_back(3.0f + static_cast<float>(i % 5));
        }
        if (moving) {
            GameObject* driver = GameObject::Create("Driver");
            Physics::AddFixedUpdate(driver->AddComponent<Component>(), [this] { Drive(); });
        }
        for (int i = 0; i < 60; ++i) Physics::Simulate(Time::fixedDeltaTime);
    }
    ~Field() { Engine::ResetForTests(); }

    void Drive() {
        for (size_t i = 0; i < bodies.size(); ++i) {
            Transform* t = bodies[i]->transform();
            if (t->localPosition.x > 50) t->localPosition.x -= 100;
            bodies[i]->set_velocity({speeds[i], 0, 0});
        }
    }
};

void BM_PhysicsStep500Bodies2000Colliders(benchmark::State& state) {
    Field field(true);
    for (auto _ : state) Physics::Simulate(Time::fixedDeltaTime);
    state.counters["awake"] = Physics::AwakeBodyCount();
    state.counters["contacts"] = Physics::ContactCount();
}
BENCHMARK(BM_PhysicsStep500Bodies2000Colliders)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepAllAsleep(benchmark::State& state) {
    Field field(false);
    for (auto _ : state) Physics::Simulate(Time::fixedDeltaTime);
    state.counters["awake"] = Physics::AwakeBodyCount();
    state.counters["contacts"] = Physics::ContactCount();
}
BENCHMARK(BM_PhysicsStepAllAsleep)->Unit(benchmark::kMicrosecond);

} // namespace
