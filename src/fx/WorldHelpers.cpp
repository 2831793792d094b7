/*
 * Small scene components that work independently of one another. The gravity ones write a value
 * into GameData, the physics ones look up their body in Start when none is set and push it on
 * request, and the season and quality ones read a global setting once as they start or are
 * enabled. Only demo_collision_movement works per frame, turning frame time into fixed steps.
 */
#include "fx/WorldHelpers.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "events/EventController.h"
#include "state/GameDataSettings.h"

void GravityHelper::SetGravity(float value) {
    GameData::CurrentPickaxeGravity = value;
    GameData::UpdateGravity();
}

void GravityHelper::ResetGravity() { GameData::CurrentPickaxeGravity = GameData::GRAVITY_CONSTANT; }

// The flag picks which of the two stored gravities is overwritten; the other keeps its value.
void GravityModifier::Start() {
    (IsBiomeGravity ? GameData::CurrentBiomeGravity : GameData::CurrentPickaxeGravity) = GravityModifierValue;
    GameData::UpdateGravity();
}

void RigidBodyExplosionHelper::Start() {
    if (!RigidBodyInstance) RigidBodyInstance = GetComponent<engine::Rigidbody>();
}

void RigidBodyExplosionHelper::SummonExplosionAtPoint() {
    engine::Rigidbody* body = RigidBodyInstance.get();
    const engine::Transform* at = LocationOfExplosion.get();
    if (body && at) body->AddExplosionForce(ExplosionForce, at->position(), ExplosionRadius, 0, engine::ForceMode::Impulse);
}

void RigidBody2DHelper::Start() {
    if (!ThisRigidBody2D) ThisRigidBody2D = GetComponent<engine::Rigidbody2D>();
}

engine::Vector2 RigidBody2DHelper::PushAwayFromOrigin(float force) const {
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 at{p.x, p.y};
    const float distance = at.Magnitude();
    // No lower bound on purpose: past the reach the push turns into a pull.
    if (distance <= 0) return {0, 0};
    // Dividing by distance leaves the direction, and the strength falls in a straight line from
    // force at the origin to 0 at kReach. At (3, 4) the distance is 5, so a force of 300 becomes
    // 200 and the push is (120, 160); at distance 30 the factor is -1.
    return at * (force * (1 - distance / kReach) / distance);
}

void RigidBody2DHelper::AddExplosionForce() {
    if (engine::Rigidbody2D* body = ThisRigidBody2D.get()) {
        body->AddForce({0, 0});
        body->AddTorque(1);
    }
}

void RigidBody2DHelper::AddExplosionForce(float force) {
    if (engine::Rigidbody2D* body = ThisRigidBody2D.get()) {
        body->AddForce(PushAwayFromOrigin(force));
        body->AddTorque(kSpin);
    }
}

void RigidBody2DHelper::AddExplosionForceWithUpLift(float force) {
    if (engine::Rigidbody2D* body = ThisRigidBody2D.get()) {
        body->AddForce(PushAwayFromOrigin(force));
        // The lift does not weaken with distance: a force of 300 adds 200 upward anywhere.
        body->AddForce({0, force * 2 / 3});
        body->AddTorque(kSpin);
    }
}

void SnowEffect::Start() {
    const SpecialEvent season = EventController::ACTIVE_SEASON;
    if (season != SpecialEvent::Winter && season != SpecialEvent::NewYear) return;
    if (engine::GameObject* blizzard = Blizzard.get()) blizzard->SetActive(true);
    if (JingleSoundEffect) AudioManager::Play(JingleSoundEffect);
}

void SingleCubeExplosionScript::OnEnable() {
    // Any other quality setting leaves the layer as it was.
    if (GameData::gfxQualitySetting == 1) gameObject()->layer = 10;
    else if (GameData::gfxQualitySetting == 2) gameObject()->layer = 0;
}

void demo_collision_movement::Update() {
    const double step = engine::Time::fixedDeltaTime;
    if (step <= 0) return;
    // A long frame counts for at most maximumDeltaTime, which limits the steps made up after a
    // stall.
    accumulator_ += std::min(static_cast<double>(engine::Time::deltaTime), static_cast<double>(engine::Time::maximumDeltaTime));
    engine::Transform* t = transform();
    // The tolerance lets a step that rounding left just short still run now. With a step of 0.02
    // and 0.05 gathered, two steps run and 0.01 is carried over.
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        t->localPosition = t->localPosition + t->localRotation.Rotate({kStep, 0, 0});
    }
}
