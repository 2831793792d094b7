/*
 * Carries a projectile from set-up to contact. BuildProjectileBody leaves the collider off and
 * SetUpForBoss leaves the mover off, so the thrower has to enable both before it can fly and hit.
 * On contact with the target, HasBeenHitByPlayer decides whether the callback or the fight's clock
 * takes the effect.
 */
#include "bosses/ProjectileScript.h"

#include "bosses/BossHealthHelper.h"
#include "bosses/BossScript.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "fx/MoveTowardsHelpers.h"

using namespace engine;

void ProjectileScript::OnTriggerEnter(GameObject* other) {
    const MoveTowardsTargetHelper* homing = MoveTowardsHelperInstance.get();
    // Contact with anything but the mover's current target is ignored and the projectile flies on.
    if (!other || !homing || other->transform() != homing->TransformToMoveTowards.get()) return;
    if (HasBeenHitByPlayer) {
        OnCollisionEnterCallback.Invoke();
        // Switched off before the Destroy below, so no further contact counts while the object
        // still exists.
        if (Collider* c = thisCollider.get()) c->set_enabled(false);
        SummonExplosion();
    } else if (BossScript* boss = BossInstance.get()) {
        // The cost is time, not health: 30 s left become 25 s, already taken off when the boss is
        // told.
        boss->CurrentBossTimer -= kTimeDamageSeconds;
        if (Collider* c = thisCollider.get()) c->set_enabled(false);
        boss->OnPlayerTakeDamage();
    }
    Object::Destroy(gameObject());
}

void ProjectileScript::SummonExplosion() {
    if (!ExplosionEffect) return;
    // Made without a parent, so the explosion outlives the projectile, which is destroyed right
    // after.
    GameObject* boom = Object::Instantiate(*ExplosionEffect, nullptr);
    if (!boom) return;
    boom->transform()->set_position(transform()->position());
    boom->transform()->localRotation = Quaternion::Identity();
    Object::Destroy(boom, kExplosionLifetime);
}

// Aims at a point 10 units to the left of the boss, or of the projectile itself without one.
// Homing gets speed 0 so the two movers don't pull against each other.
void ProjectileScript::DeflectLeft() {
    const BossScript* boss = BossInstance.get();
    if (MoveTowardsPosHelper* pos = posHelper.get()) {
        pos->VectorToMoveTowards = (boss ? boss->transform()->position() : transform()->position()) + Vector3{-1, 0, 0} * 10.0f;
        pos->speed = 10;
    }
    if (MoveTowardsTargetHelper* homing = MoveTowardsHelperInstance.get()) homing->speed = 0;
}

void ProjectileScript::SetUpForBoss(BossScript* boss, Handle<Transform> target, BossInvulnerableHelper* vulnerable) {
    BossInstance = boss;
    if (MoveTowardsTargetHelper* homing = MoveTowardsHelperInstance.get()) {
        homing->TransformToMoveTowards = std::move(target);
        homing->set_enabled(false);
    }
    if (vulnerable) OnCollisionEnterCallback.AddListener(Action(vulnerable, &BossInvulnerableHelper::RegisterHit));
}

Renderer* BuildProjectileBody(GameObject* go, ProjectileScript* script, const std::string& picture, float speed) {
    auto* collider = go->AddComponent<SphereCollider>();
    collider->radius = 0.35f;
    collider->isTrigger = true;
    collider->set_enabled(false);
    go->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* look = go->AddComponent<MeshRenderer>();
    look->sprite = picture;
    auto* homing = go->AddComponent<MoveTowardsTargetHelper>();
    homing->speed = speed;
    // SetUpForBoss and OnTriggerEnter work through these handles. posHelper is not set here, so
    // without one DeflectLeft just stops the homing.
    script->MoveTowardsHelperInstance = homing;
    script->thisCollider = collider;
    return look;
}
