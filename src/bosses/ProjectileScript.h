#pragma once
// The homing projectile of the projectile bosses. It flies at its target; reaching it unmarked
// costs the fight 5 s of its clock, reaching it after the player hit it (MarkAsHitByPlayer, bound
// in templates) fires OnCollisionEnterCallback and explodes. Either way it goes.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"

class BossInvulnerableHelper;
class BossScript;
class MoveTowardsTargetHelper;
class MoveTowardsPosHelper;
namespace engine {
class Collider;
class Renderer;
class Template;
}

class ProjectileScript : public engine::Component {
public:
    static constexpr float kTimeDamageSeconds = 5.0f;
    static constexpr float kExplosionLifetime = 5.0f;

    engine::Handle<BossScript> BossInstance;
    engine::Handle<MoveTowardsTargetHelper> MoveTowardsHelperInstance;
    engine::Handle<MoveTowardsPosHelper> posHelper;
    engine::SceneEvent<> OnCollisionEnterCallback;
    std::shared_ptr<engine::Template> ExplosionEffect;
    engine::Handle<engine::Collider> thisCollider;
    bool HasBeenHitByPlayer = false;

    void SummonExplosion();
    void DeflectLeft();
    void MarkAsHitByPlayer() { HasBeenHitByPlayer = true; }
    // A projectile its boss has just spawned: it belongs to the boss, homes on the target once
    // thrown (the mover waits until then), and each counted arrival is a hit on the fight's
    // invulnerability.
    void SetUpForBoss(BossScript* boss, engine::Handle<engine::Transform> target, BossInvulnerableHelper* vulnerable);

    // The contact handler: another collider entered the projectile's trigger.
    void OnTriggerEnter(engine::GameObject* other) override;

protected:
    bool WantsUpdate() const override { return false; }
};

// The body of a projectile template on `go`, wired to its script: a trigger sphere that the throw
// switches on, a kinematic body so that the trigger meets what it flies into, the look and the
// homing mover. The renderer, for the template's own looks.
engine::Renderer* BuildProjectileBody(engine::GameObject* go, ProjectileScript* script, const std::string& picture, float speed);
