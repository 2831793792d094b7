/*
 * Runs a rally in which a projectile flies between the boss and the player, with a timer behind
 * the throws. OnTick raises the event that spawns and activates the projectile, and activating it
 * stops the timer for the length of the rally. From then on the projectile drives the fight: its
 * OnTriggerEnter asks ShouldReflect at an arrival at the boss, and the rally closes in EndBounce,
 * which restarts the loop or raises the turn-around event. The boss keeps the count of returns in
 * m_bounceCount. BuildRipTideFight wires the steps and loads the projectile by the path
 * RegisterRipTideTemplates registers.
 */
#include "bosses/RipTideBossScript.h"

#include <algorithm>

#include "bosses/BossHealthHelper.h"
#include "bosses/BossArt.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/UIBossInstruction.h"
#include "core/TimerController.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "fx/MoveTowardsHelpers.h"
#include "ui/OnMouseDownHelper.h"

using namespace engine;

// ---- the boss ----

void RipTideBossScript::StartMainGamePlayLoop() {
    // The timer must be added before OnTick: the wired throw happens inside that call and stops
    // the timer, so in the reverse order the beat would run on during the rally.
    TimerController::AddStartTimer(ripTideTimer, kFirstBeatSeconds, kBeatSeconds, true, Action(this, &RipTideBossScript::OnTick));
    OnTick();
}

void RipTideBossScript::OnTick() {
    // A tick that still comes after a win throws nothing.
    if (!Success) OnTickEvent.Invoke();
}

void RipTideBossScript::StopMainGamePlayLoop() { TimerController::Stop(ripTideTimer); }

void RipTideBossScript::SpawnProjectile() {
    Transform* at = PositionToSpawnProjectile.get();
    if (!ProjectileToSpawn || !at) return;
    GameObject* go = Object::Instantiate(*ProjectileToSpawn, at);
    if (!go) return;
    go->transform()->set_position(at->position());
    go->transform()->localRotation = Quaternion::Identity();
    RipTideProjectileInstance = go;
    auto* script = go->GetComponent<RipTideProjectileScript>();
    RipTideProjectileScriptInstance = script;
    if (!script) return;
    script->SetUpForBoss(this, CameraTransform, BossVulnerableInstance.get());
}

void RipTideBossScript::ActivateProjectile() {
    GameObject* go = RipTideProjectileInstance.get();
    RipTideProjectileScript* script = RipTideProjectileScriptInstance.get();
    if (go) go->transform()->SetParent(transform(), true);
    if (script) {
        if (Collider* c = script->thisCollider.get()) c->set_enabled(true);
        if (MoveTowardsTargetHelper* homing = script->MoveTowardsHelperInstance.get()) homing->set_enabled(true);
    }
    StopMainGamePlayLoop();
}

bool RipTideBossScript::ShouldReflect() {
    // With StartingBounces at 1 the first arrival is returned and the count becomes 1; the second
    // finds 1 == 1 and is refused. A full rally so takes StartingBounces + 1 arrivals.
    if (m_bounceCount == StartingBounces) return false;
    OnBossReflect.Invoke();
    ++m_bounceCount;
    return true;
}

void RipTideBossScript::EndBounce() {
    if (m_bounceCount == StartingBounces) {
        // The next rally gets longer: with the defaults 1, 2, 3, 4 returns, then it stays at
        // MaxBounceCount.
        StartingBounces = std::min(MaxBounceCount, m_bounceCount + BounceCountIncreasePerSuccess);
        OnBossReflectComplete.Invoke();
        OnBossTurnAroundEvent.Invoke();
    } else {
        // A rally cut short goes straight back to throwing, within this very call. The branch
        // above leaves the restart to the turn-around listener.
        StartMainGamePlayLoop();
    }
    m_bounceCount = 0;
}

void RipTideBossScript::OnDestroy() {
    // The timer outlives the boss; its tick must never reach a boss that is gone.
    TimerController::StopAndUnsubscribe(ripTideTimer, Action(this, &RipTideBossScript::OnTick));
    BossScript::OnDestroy();
}

// ---- the projectile ----

RipTideBossScript* RipTideProjectileScript::RipTide() const { return ComponentCast<RipTideBossScript>(BossInstance.get()); }

void RipTideProjectileScript::SpeedUp(const RipTideBossScript& boss) {
    // From 2.5 with steps of 0.5, seven calls reach the cap of 6 and further ones change nothing.
    // The player's returns and the boss's both count.
    if (MoveTowardsTargetHelper* homing = MoveTowardsHelperInstance.get())
        homing->speed = std::min(homing->speed + boss.SpeedIncreasePerBounce, boss.MaxSpeed);
}

void RipTideProjectileScript::ReflectBackToRipTide() {
    RipTideBossScript* boss = RipTide();
    if (!boss) return;
    MoveTowardsTargetHelper* homing = MoveTowardsHelperInstance.get();
    const auto& catches = boss->RipTideBossTransformsForProjectile;
    if (homing && !catches.empty())
        homing->TransformToMoveTowards = catches[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(catches.size())))];
    SpeedUp(*boss);
    // A rally ends on its own a while after the player's last return.
    if (delayTriggerCoroutine) StopCoroutine(delayTriggerCoroutine);
    // The handle is a parameter, not a capture: parameters are kept in the routine's own frame,
    // while the lambda object is gone after this statement. The projectile may be destroyed during
    // the wait, hence the test after it.
    delayTriggerCoroutine = StartCoroutine([](Handle<RipTideProjectileScript> self) -> Routine {
        co_await WaitForSeconds{kRallyFallbackSeconds};
        if (!self) co_return;
        self->delayTriggerCoroutine = 0;
        if (RipTideBossScript* b = self->RipTide()) self->HitRipTide(b);
    }(Handle<RipTideProjectileScript>(this)));
}

void RipTideProjectileScript::HitRipTide(RipTideBossScript* Inst) {
    // The collider goes off first, so that a touch while the object is being removed cannot end
    // the rally twice. EndBounce may already throw the next projectile before this one is
    // destroyed.
    if (Collider* c = thisCollider.get()) c->set_enabled(false);
    SummonExplosion();
    if (Inst) Inst->EndBounce();
    Object::Destroy(gameObject());
}

void RipTideProjectileScript::OnTriggerEnter(GameObject* other) {
    MoveTowardsTargetHelper* homing = MoveTowardsHelperInstance.get();
    RipTideBossScript* boss = RipTide();
    // Contact counts only with the present target. A projectile flying to the player may still
    // touch the catch point near its spawn, and that must not pass as an arrival.
    if (!other || !homing || !boss || other->transform() != homing->TransformToMoveTowards.get()) return;
    if (other->transform() == boss->CameraTransform.get()) {
        boss->CurrentBossTimer -= kTimeDamageSeconds;
        if (Collider* c = thisCollider.get()) c->set_enabled(false);
        boss->OnPlayerTakeDamage();
        boss->EndBounce();
        Object::Destroy(gameObject());
        return;
    }
    OnCollisionEnterCallback.Invoke();
    if (boss->ShouldReflect()) {
        homing->TransformToMoveTowards = boss->CameraTransform;
        SpeedUp(*boss);
    } else {
        HitRipTide(boss);
    }
}

// ---- the template ----

namespace {
constexpr const char* kRipTideBossScriptProjectilePath = "Bosses/RipTideProjectile";
constexpr float kRipTideBossScriptProjectileSpeed = 2.5f;

GameObject* BuildProjectileRipTideBossScript(Transform* parent) {
    GameObject* go = GameObject::Create("RipTideProjectile", parent);
    auto* script = go->AddComponent<RipTideProjectileScript>();
    BuildProjectileBody(go, script, BossArt::PartPath("Riptide", "Drop"), kRipTideBossScriptProjectileSpeed);
    // A click on the projectile sends it back.
    go->AddComponent<OnMouseDownHelper>()->CallbackHit.AddPersistentListener(script, &RipTideProjectileScript::ReflectBackToRipTide,
                                                                            "ReflectBackToRipTide");
    return go;
}
} // namespace

void RegisterRipTideTemplates() { Resources::RegisterTemplate(kRipTideBossScriptProjectilePath, BuildProjectileRipTideBossScript); }

void BuildRipTideFight(const BossTemplateParts& parts, RipTideBossScript* ripTide) {
    Transform* root = parts.root->transform();
    // RipTide catches the projectile on its shape; the player stands at the bottom of the field.
    GameObject* catchPoint = BossPiece(root, "Catch", {0, 0, -0.3f}, {1.2f, 1.2f, 0.4f}, Color::Clear(), true);
    catchPoint->layer = 2;  // taps go through it to the projectile and the shape
    GameObject* spawn = GameObject::Create("ProjectileSpawn", root);
    spawn->transform()->localPosition = {0, -1.2f, -0.5f};
    GameObject* player = BossPiece(root, "Player", {0, -4.6f, -0.5f}, {3, 0.6f, 0.4f}, Color::Clear(), true);
    player->layer = 2;
    ripTide->RipTideBossTransformsForProjectile = {catchPoint->transform()};
    ripTide->PositionToSpawnProjectile = spawn->transform();
    ripTide->CameraTransform = player->transform();
    ripTide->ProjectileToSpawn = Resources::Load<Template>(kRipTideBossScriptProjectilePath);
    auto* vulnerable = parts.root->AddComponent<BossInvulnerableHelper>();
    vulnerable->BossHealthInstance = parts.health;
    vulnerable->HitsRequiredToMakeVulnerable = 3;
    ripTide->BossVulnerableInstance = vulnerable;
    parts.health->IsInvulnerable = true;
    // Enough arrivals open RipTide to clicks; the turn-around after a completed rally closes it.
    Handle<UIBossInstruction> line(parts.instruction);
    vulnerable->OnVulnerableCallback.AddPersistentListener(vulnerable, "Open", [line, health = parts.health] {
        health->IsInvulnerable = false;
        if (line) line->Show(UIBossInstruction::PhaseTerm(BossType::Riptide, "OPEN"));
    });

    // The beat throws; a completed rally makes RipTide hurtable for a few clicks.
    ripTide->onBossActivate.AddPersistentListener(ripTide, &RipTideBossScript::StartMainGamePlayLoop, "StartMainGamePlayLoop");
    // SpawnProjectile stores the handles that ActivateProjectile reads, so the two calls must keep
    // this order.
    ripTide->OnTickEvent.AddPersistentListener(ripTide, "Throw", [ripTide] {
        ripTide->SpawnProjectile();
        ripTide->ActivateProjectile();
    });
    ripTide->OnBossTurnAroundEvent.AddPersistentListener(ripTide, "TurnAround", [ripTide, vulnerable, line] {
        ripTide->StartCoroutine([](Handle<RipTideBossScript> b, Handle<BossInvulnerableHelper> v, Handle<UIBossInstruction> l) -> Routine {
            co_await WaitForSeconds{4.0f};
            // The boss may be gone or beaten after the four seconds, and a new throw would reopen
            // a finished fight. Otherwise the boss is closed again, the hit count reset and the
            // loop restarted.
            if (!b || b->CurrentBossHealth <= 0) co_return;
            if (v) {
                v->SetInvulnerableState(true);
                v->ResetCurrentHits();
            }
            if (l) l->Show(UIBossInstruction::TermFor(BossType::Riptide));
            b->StartMainGamePlayLoop();
        }(Handle<RipTideBossScript>(ripTide), Handle<BossInvulnerableHelper>(vulnerable), line));
    });
}
