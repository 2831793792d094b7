#include "fx/HoloRotator.h"

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"

namespace {
// The world centre of what a renderer draws: its collider's box, or its object's unit square.
engine::Vector3 RenderedCentre(const engine::GameObject* go) {
    if (const auto* shape = go->GetComponent<engine::ColliderShape>()) return shape->bounds().center;
    return go->transform()->position();
}
} // namespace

void HoloRotator::Start() {
    if (!useCenter || !GetComponent<engine::Renderer>()) return;
    engine::Transform* t = transform();
    t->set_position(t->position() + RenderedCentre(gameObject()));
}

void HoloRotator::Update() {
    const float dt = engine::Time::deltaTime;
    engine::Transform* t = transform();
    t->localRotation = t->localRotation * engine::Quaternion::Euler(speedX * dt, speedY * dt, speedZ * dt);
}
