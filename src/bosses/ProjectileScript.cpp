#include "bosses/ProjectileScript.h"

#include "bosses/BossScript.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "fx/MoveTowardsHelpers.h"

using namespace engine;

void ProjectileScript::OnTriggerEnter(GameObject* other) {
    const MoveTowardsGameObjectHelper* homing = MoveTowardsHelperInstance.get();
    if (!other || !homing || other->transform() != homing->TransformToMoveTowards.get()) return;
    if (HasBeenHitByPlayer) {
        OnCollisionEnterCallback.Invoke();
        if (Collider* c = thisCollider.get()) c->set_enabled(false);
        SummonExplosion();
    } else if (BossScript* boss = BossInstance.get()) {
        boss->CurrentBossTimer -= kTimeDamageSeconds;
        if (Collider* c = thisCollider.get()) c->set_enabled(false);
        boss->OnPlayerTakeDamage();
    }
    Object::Destroy(gameObject());
}

void ProjectileScript::SummonExplosion() {
    if (!ExplosionEffect) return;
    GameObject* boom = Object::Instantiate(*ExplosionEffect, nullptr);
    if (!boom) return;
    boom->transform()->set_position(transform()->position());
    boom->transform()->localRotation = Quaternion::Identity();
    Object::Destroy(boom, kExplosionLifetime);
}

void ProjectileScript::DeflectLeft() {
    const BossScript* boss = BossInstance.get();
    if (MoveTowardsPosHelper* pos = posHelper.get()) {
        pos->VectorToMoveTowards = (boss ? boss->transform()->position() : transform()->position()) + Vector3{-1, 0, 0} * 10.0f;
        pos->speed = 10;
    }
    if (MoveTowardsGameObjectHelper* homing = MoveTowardsHelperInstance.get()) homing->speed = 0;
}
