#include "bosses/QpidBossScript.h"

#include <cmath>

#include "bosses/BossHealthHelper.h"
#include "bosses/BossArt.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/MobControllerNew.h"
#include "bosses/ProjectileScript.h"
#include "bosses/QpidMatchMakerHelper.h"
#include "bosses/UIBossInstruction.h"
#include "core/TimerController.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "fx/MaterialColorHelper.h"
#include "fx/MoveTowardsHelpers.h"
#include "ui/OnMouseDownHelper.h"

using namespace engine;

namespace {
// The rotation whose forward (+z) is `forward` and whose up leans to `up`. Straight up or down
// there is no lean to take, so the right side is the world's.
Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0) r = {1, 0, 0};
    const Vector3 u = Vector3::Cross(f, r);
    const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}
} // namespace

// ---- the boss ----

void QpidBossScript::StartMainGamePlayLoop() {
    TimerController::AddStartTimer(qpidTimer, kFirstBeatSeconds, kBeatSeconds, true, Action(this, &QpidBossScript::OnTick));
}

void QpidBossScript::OnTick() { OnTickEvent.Invoke(); }

void QpidBossScript::SpawnProjectile(bool SpawnUsingPosRotation) {
    Transform* at = PositionToSpawnProjectile.get();
    if (!ProjectileToSpawn || !at) return;
    Quaternion rotation = Quaternion::Identity();
    if (SpawnUsingPosRotation && CameraTransform)
        rotation = LookRotation((CameraTransform->position() - at->position()).Normalized(), {0, 1, 0}) * Quaternion::Euler(90, 0, 0);
    GameObject* go = Object::Instantiate(*ProjectileToSpawn, at);
    if (!go) return;
    go->transform()->set_position(at->position());
    go->transform()->set_rotation(rotation);
    QPIDProjInstance = go;
    auto* script = go->GetComponent<ProjectileScript>();
    QPidProjScriptInstance = script;
    if (!script) return;
    script->SetUpForBoss(this, CameraTransform, BossVulnerableInstance.get());
}

void QpidBossScript::ActivateProjectile() {
    GameObject* go = QPIDProjInstance.get();
    if (!go) return;
    go->transform()->SetParent(nullptr, true);
    if (ProjectileScript* script = QPidProjScriptInstance.get()) {
        if (Collider* c = script->thisCollider.get()) c->set_enabled(true);
        if (MoveTowardsTargetHelper* homing = script->MoveTowardsHelperInstance.get()) homing->set_enabled(true);
    }
}

void QpidBossScript::CleanUpProjectile() {
    if (GameObject* go = QPIDProjInstance.get()) Object::Destroy(go);
}

void QpidBossScript::OnDestroy() {
    // The timer outlives the boss; its tick must never reach a boss that is gone. A thrown
    // projectile has left the boss's tree, so it goes by hand.
    TimerController::StopAndUnsubscribe(qpidTimer, Action(this, &QpidBossScript::OnTick));
    CleanUpProjectile();
    BossScript::OnDestroy();
}

// ---- the template ----

namespace {
constexpr const char* kProjectilePath = "Bosses/QpidProjectile";
constexpr float kProjectileSpeed = 1.5f;
constexpr MobType kMatchKinds[] = {MobType::CreepQPIDMatch1, MobType::CreepQPIDMatch2, MobType::CreepQPIDMatch3};

GameObject* BuildProjectile(Transform* parent) {
    GameObject* go = GameObject::Create("QpidProjectile", parent);
    auto* script = go->AddComponent<ProjectileScript>();
    Renderer* look = BuildProjectileBody(go, script, BossArt::PartPath("QPID", "Heart"), kProjectileSpeed);
    // A click marks the projectile; it turns gold so the player sees it counts.
    go->AddComponent<OnMouseDownHelper>()->CallbackHit.AddPersistentListener(script, "MarkAsHitByPlayer", [script, look] {
        script->MarkAsHitByPlayer();
        look->sprite = BossArt::PartPath("QPID", "HeartStruck");
    });
    return go;
}
} // namespace

void RegisterQpidTemplates() { Resources::RegisterTemplate(kProjectilePath, BuildProjectile); }

void BuildQpidFight(const BossTemplateParts& parts, QpidBossScript* qpid) {
    Transform* root = parts.root->transform();
    GameObject* spawn = GameObject::Create("ProjectileSpawn", root);
    spawn->transform()->localPosition = {0, -1.2f, -0.5f};
    GameObject* player = BossPiece(root, "Player", {0, -4.6f, -0.5f}, {3, 0.6f, 0.4f}, Color::Clear(), true);
    player->layer = 2;  // taps go through it
    qpid->PositionToSpawnProjectile = spawn->transform();
    qpid->CameraTransform = player->transform();
    qpid->ProjectileToSpawn = Resources::Load<Template>(kProjectilePath);
    auto* vulnerable = parts.root->AddComponent<BossInvulnerableHelper>();
    vulnerable->BossHealthInstance = parts.health;
    vulnerable->HitsRequiredToMakeVulnerable = 2;
    qpid->BossVulnerableInstance = vulnerable;
    parts.health->IsInvulnerable = true;

    auto* tint = parts.root->AddComponent<MaterialColorHelper>();
    auto* shape = parts.body->GetComponent<MeshRenderer>();
    tint->CurrentColorMode = MaterialColorHelper::ColorMode::RendererChange;
    tint->MeshRendererInstance = shape;
    tint->DefaultColor = shape->color;
    auto* match = parts.root->AddComponent<QpidMatchMakerHelper>();
    match->colorHelper = tint;
    match->healthHelper = parts.health;
    // The last summon comes well before the end, so none arrives after the game has cleared its mobs.
    match->SpawnSpeed = 1.5f;
    match->GameMaxLength = 14;
    match->MaxWrongColorMobSpawn = 3;
    for (MobType kind : kMatchKinds)
        if (auto d = MobControllerNew::GetMobData(kind)) match->mobsToSpawn.push_back(std::move(d));

    // The beat throws while the colour game is off. Two clicked projectiles open Qpid to clicks and
    // start the game, whose matching kills hurt it too; when the game ends Qpid closes again.
    qpid->onBossActivate.AddPersistentListener(qpid, &QpidBossScript::StartMainGamePlayLoop, "StartMainGamePlayLoop");
    qpid->OnTickEvent.AddPersistentListener(qpid, "Throw", [qpid, match] {
        if (qpid->Success || qpid->CurrentBossHealth <= 0 || match->m_mobsSpawning) return;
        qpid->SpawnProjectile(true);
        qpid->ActivateProjectile();
    });
    // The line follows the halves: the hearts to tap, then the creeps of Qpid's colour.
    UIBossInstruction* line = parts.instruction;
    vulnerable->OnVulnerableCallback.AddPersistentListener(match, "StartMiniGame", [qpid, match, line, health = parts.health] {
        if (qpid->Success || match->m_mobsSpawning) return;
        qpid->CleanUpProjectile();
        health->IsInvulnerable = false;
        match->StartMiniGame();
        if (line) line->Show(UIBossInstruction::PhaseTerm(BossType::QPID, "MATCH"));
    });
    match->OnGameDone.AddPersistentListener(match, "CloseUp", [qpid, vulnerable, line, health = parts.health] {
        health->IsInvulnerable = true;
        vulnerable->ResetCurrentHits();
        if (line && !qpid->Success) line->Show(UIBossInstruction::TermFor(BossType::QPID));
    });
    // Either end takes the projectile and the game's mobs away; the end's look stays.
    for (auto* end : {&qpid->onBossSuccess, &qpid->onBossFailure})
        end->AddPersistentListener(qpid, "StopTheGame", [qpid, match, shape] {
            qpid->CleanUpProjectile();
            const Color look = shape->color;
            if (match->m_mobsSpawning) match->EndGame(false);
            shape->color = look;
        });
}
