#pragma once
// The homing projectile of the projectile bosses. It flies at its target; reaching it unmarked
// costs the fight 5 s of its clock, reaching it after the player hit it (MarkAsHitByPlayer, bound
// in templates) fires OnCollisionEnterCallback and explodes. Either way it goes.
#include <memory>

#include "engine/Object.h"
#include "engine/SceneEvent.h"

class BossScript;
class MoveTowardsGameObjectHelper;
class MoveTowardsPosHelper;
namespace engine {
class Collider;
class Template;
}

class ProjectileScript : public engine::Component {
public:
    static constexpr float kTimeDamageSeconds = 5.0f;
    static constexpr float kExplosionLifetime = 5.0f;

    engine::Handle<BossScript> BossInstance;
    engine::Handle<MoveTowardsGameObjectHelper> MoveTowardsHelperInstance;
    engine::Handle<MoveTowardsPosHelper> posHelper;
    engine::SceneEvent<> OnCollisionEnterCallback;
    std::shared_ptr<engine::Template> ExplosionEffect;
    engine::Handle<engine::Collider> thisCollider;
    bool HasBeenHitByPlayer = false;

    void SummonExplosion();
    void DeflectLeft();
    void MarkAsHitByPlayer() { HasBeenHitByPlayer = true; }

    // The contact handler: another collider entered the projectile's trigger.
    void OnTriggerEnter(engine::GameObject* other) override;

protected:
    bool WantsUpdate() const override { return false; }
};
