/*
 * Runs the Gorg fight as a loop driven by one repeating timer. GameplayTick reads GorgState and
 * picks a spawn point, DropAt flies Gorg there, and a delayed step spawns the creep. Creeps then
 * live on their own until taps or the kill wall end them; a tapped one damages Gorg through its
 * blast, which lowers the health that in turn selects the harder phases. BuildGorgFight has to
 * wire all of this before onBossActivate starts the loop. GorgState is shared by the beat, the
 * delayed drops and the end of the fight, and Complete is the value that silences them.
 */
#include "bosses/GorgBossScript.h"

#include <cmath>

#include "bosses/BossHealthHelper.h"
#include "bosses/BossArt.h"
#include "bosses/BossTemplateParts.h"
#include "bosses/EditorEventUtility.h"
#include "bosses/HealthHelper.h"
#include "core/SceneHelpers.h"
#include "core/TimerController.h"
#include "engine/Animation.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "fx/AnimationHelper.h"
#include "fx/MoveTowardsHelpers.h"
#include "fx/TransformShakeHelper.h"
#include "fx/TweenMovementHelper.h"
#include "ui/OnMouseDownHelper.h"

using namespace engine;

namespace {
constexpr Vector3 kHoverOffset{0, 3.5f, 0};
// Each flight must end before the next drop is chosen, because the delayed spawn reads the shared
// lastCreepSpawnPos. A fast drop takes 0.25 s against a gap of 0.5 s, and a normal one 1 s against
// a beat of 2 s.
constexpr float kDropSeconds = 1.0f, kFastDropSeconds = 0.25f, kFastDropGap = 0.5f;
constexpr float kDeathFlightSeconds = 2.5f;

// The upper bound of Range is exclusive, so size() gives indices 0 to size() - 1. The result is
// null for an empty list or a point that is gone, and callers have to check it.
Transform* RandomOf(const std::vector<Handle<Transform>>& points) {
    if (points.empty()) return nullptr;
    return points[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(points.size())))].get();
}
} // namespace

// ---- Gorg ----

void GorgBossScript::BuildAllCreepSpawnPoints() {
    AllCreepSpawnPoints = CreepSpawnPoints;
    AllCreepSpawnPoints.insert(AllCreepSpawnPoints.end(), CreepHardSpawnPoints.begin(), CreepHardSpawnPoints.end());
}

void GorgBossScript::StartMainGameplayLoop() {
    GorgState = GorgGameplay::MainLoop;
    TimerController::AddStartTimer(gorgTimer, 0.2f, GAMEPLAY_TICK, true, Action(this, &GorgBossScript::GameplayTick));
}

void GorgBossScript::AttemptAReturnToIdleAnimation() {
    // Called by the end of the drop clip, which may come after the phase has changed; idle is
    // blended in only while the main loop still runs.
    if (GorgState != GorgGameplay::MainLoop) return;
    if (AnimationHelper* anim = gorgAnimationHelper.get()) anim->PlayAnimationBlend("GorgIdle");
}

void GorgBossScript::CreepWallCollidedWithTag(const std::string& tag) {
    // The wall reports whatever touches it, so only creeps are charged, and nothing is charged
    // once the fight is over. With 20 s left, one creep leaves 14 s.
    if (tag != "Mob" || GorgState == GorgGameplay::Complete) return;
    CurrentBossTimer -= kWallPenaltySeconds;
    OnPlayerTakeDamage();
}

void GorgBossScript::MoveToComplete(bool success) {
    // Set for a win and a loss alike, so that drops already waiting in AfterDelay give up. Only a
    // win sends Gorg off to its death position.
    GorgState = GorgGameplay::Complete;
    if (!success) return;
    if (TweenMovementHelper* mover = gorgMovementHelper.get()) mover->MoveToPosition(GorgDeathPosition.get(), kDeathFlightSeconds);
}

Transform* GorgBossScript::GetRandomCreepSpawnPoint(bool withHard) const {
    return RandomOf(withHard ? AllCreepSpawnPoints : CreepSpawnPoints);
}

Transform* GorgBossScript::GetCreepWalkTarget() const { return RandomOf(CreepWalkTargets); }

Vector3 GorgBossScript::GetGorgOffsetPositionFromCreepSpawn(const Transform& creepSpawn) { return creepSpawn.position() + kHoverOffset; }

GameObject* GorgBossScript::SpawnCreepAtPosition(Transform* pos) {
    if (!CreepPrefab || !pos) return nullptr;
    GameObject* creep = Object::Instantiate(*CreepPrefab, CreepRoot.get());
    if (!creep) return nullptr;
    // Placed in world space after being parented, so the creep lands on the point wherever
    // CreepRoot stands.
    creep->transform()->set_position(pos->position());
    creep->transform()->set_rotation(Quaternion::Identity());
    // Without a walk target the creep is still made, but its Update leaves it standing where it
    // was dropped.
    if (auto* script = creep->GetComponent<GorgBossCreepScript>()) script->StartCreep(GetCreepWalkTarget());
    return creep;
}

Transform* GorgBossScript::DrawSpawnPoint(bool withHard, bool redrawWithHard) const {
    Transform* p = GetRandomCreepSpawnPoint(withHard);
    // The redraws are capped because a list with a single point can only return the same one;
    // after the last try the repeat is accepted. In the main loop the redraws use the normal
    // points alone, so a hard point drawn twice running gives way to a normal one.
    for (int i = 0; i < kMaxRedraws && p == lastCreepSpawnPos.get(); ++i) p = GetRandomCreepSpawnPoint(redrawWithHard);
    return p;
}

void GorgBossScript::DropAt(Transform* point, float dropDelay, const char* clip, bool blend) {
    // Stored even when null: this is both the point the next draw avoids and the one the delayed
    // spawn below uses.
    lastCreepSpawnPos = point;
    if (!point) return;
    if (TweenMovementHelper* mover = gorgMovementHelper.get()) {
        const Vector3 over = GetGorgOffsetPositionFromCreepSpawn(*point);
        mover->MoveToPosition(over.x, over.y, over.z, dropDelay);
    }
    Handle<GorgBossScript> self(this);
    // The wait equals the flight time, so the creep appears as Gorg arrives. The clip name is
    // captured as a bare pointer and must outlive the wait, which the string literals passed by
    // the callers do.
    AfterDelay(dropDelay, [self, clip, blend] {
        GorgBossScript* gorg = self.get();
        if (!gorg || gorg->GorgState == GorgGameplay::Complete || !gorg->lastCreepSpawnPos) return;
        if (AnimationHelper* anim = gorg->gorgAnimationHelper.get()) {
            if (blend) anim->PlayAnimationBlend(clip);
            else anim->PlayAnimation(clip);
        }
        gorg->SpawnCreepAtPosition(gorg->lastCreepSpawnPos.get());
    });
}

void GorgBossScript::FastDrop() {
    // Checked again here because the later drops of a beat are queued up to 1 s ahead, and the
    // fight may end in between.
    if (GorgState == GorgGameplay::Complete) return;
    DropAt(DrawSpawnPoint(true, true), kFastDropSeconds, "GorgSpawnCreepFast", false);
}

void GorgBossScript::GameplayTick() {
    switch (GorgState) {
    case GorgGameplay::MainLoop: {
        // Compared as floats, without a division. With 40 total health the hard points open at 30
        // and stay shut at 31.
        const bool withHard = static_cast<float>(CurrentBossHealth) <= kHardHealthShare * static_cast<float>(TotalBossHealth);
        DropAt(DrawSpawnPoint(withHard, false), kDropSeconds, "GorgSpawnCreep", true);
        break;
    }
    case GorgGameplay::FastPhase: {
        // The upper bound is exclusive, so this gives 2 or 3 drops. Three start at 0, 0.5 and 1 s
        // and the last creep falls at 1.25 s, well before the next beat.
        const int32_t drops = Random::Range(2, 4);
        Handle<GorgBossScript> self(this);
        for (int32_t i = 0; i < drops; ++i)
            AfterDelay(static_cast<float>(i) * kFastDropGap, [self] {
                if (GorgBossScript* gorg = self.get()) gorg->FastDrop();
            });
        break;
    }
    default: break;
    }
}

// Names the same object and method that StartMainGameplayLoop subscribed, so the two must change
// together. Both CleanUpBoss and OnDestroy come through here, so it can run twice for one boss.
void GorgBossScript::StopTimer() { TimerController::StopAndUnsubscribe(gorgTimer, Action(this, &GorgBossScript::GameplayTick)); }

void GorgBossScript::CleanUpBoss() {
    StopTimer();
    BossScript::CleanUpBoss();
}

void GorgBossScript::OnDestroy() {
    // The beat outlives the boss; its tick must never reach a boss that is gone.
    StopTimer();
    BossScript::OnDestroy();
}

// ---- a creep ----

void GorgBossCreepScript::StartCreep(Transform* target) {
    // The placeholder creep has no face to turn toward its target.
    walkTarget = target;
    creepStarted = true;
}

void GorgBossCreepScript::Start() { speed = MoveSpeedRange.x + Random::value() * (MoveSpeedRange.y - MoveSpeedRange.x); }

void GorgBossCreepScript::Update() {
    const Transform* target = walkTarget.get();
    // A creep waits for StartCreep, and stops walking as soon as either kind of death has begun.
    if (!creepStarted || onDestroyCalled || !target) return;
    Transform* t = transform();
    t->set_position(StepTowards(t->position(), target->position(), speed * Time::deltaTime));
}

void GorgBossCreepScript::OnTriggerEnter(GameObject* other) {
    if (onDestroyCalled || !other || other->name() != KillWallName) return;
    // The same flag guards both deaths, so a creep that has reached the wall can no longer be
    // tapped into a blast. The time penalty comes separately, from the wall's own listener.
    onDestroyCalled = true;
    OnCreepDie_Fail.Invoke();
}

void GorgBossCreepScript::KilledByClicks() {
    // Once: a neighbour set off by this blast may tap this creep again before it is gone, and a
    // second blast would hurt Gorg twice for one creep.
    if (onDestroyCalled) return;
    // Set before the blast, since a neighbour killed inside the loop below can blast back at this
    // creep while the loop is still running.
    onDestroyCalled = true;
    // Raised toward Gorg, who hovers above the row. A creep at height -2.65 blasts from -0.65,
    // which is 1.5 below Gorg's 0.85 instead of 3.5.
    const Vector3 centre = transform()->position() + Vector3{0, kBlastHeight, 0};
    for (Collider* c : Physics::OverlapSphere(centre, ExplosionRadius, kBossLayerMask, QueryTriggerInteraction::Ignore)) {
        GameObject* hit = c ? c->gameObject() : nullptr;
        if (!hit || hit == gameObject()) continue;  // a creep is not its own neighbour
        if (hit->CompareTag("Boss")) {
            // Searches upward because the collider hit may be the arms, a child of the body. Each
            // collider counts by itself, so a blast that reaches both body and arms hits twice.
            auto* gorg = hit->GetComponentInParent<GorgBossScript>();
            if (BossHealthHelper* health = gorg ? gorg->gorgHealthHelper.get() : nullptr) health->HitBossThruInvuln(1);
        } else if (hit->CompareTag("Mob") && creepNeighborHits < MAX_CREEP_NEIGHBOR_HITS) {
            // A neighbour on its last tap dies inside this call and runs its own blast before this
            // loop goes on. The limit of three belongs to each creep, so a chain can still reach
            // further.
            if (auto* neighbour = hit->GetComponent<GorgBossCreepScript>()) neighbour->HitByNeighborExplode();
            ++creepNeighborHits;
        }
    }
    // Raised after the blast is dealt, because the listener wired in BuildCreep destroys the
    // creep.
    OnCreepDie_Success.Invoke();
}

void GorgBossCreepScript::HitByNeighborExplode() {
    // Goes through the same event as a real tap, so health, tint and death follow the usual path.
    if (OnMouseDownHelper* tap = MouseDownHelper.get()) tap->CallbackHit.Invoke();
    if (TransformShakeHelper* shake = ShakeHelper.get()) shake->ShakeOnce(kNeighbourShake);
}

// ---- the template ----

namespace {
constexpr const char* kCreepPath = "Bosses/GorgCreep";
// Must agree with GorgBossCreepScript::kBossLayerMask: 1 << 15 is 0x8000. If only one changes,
// blasts find neither Gorg nor the creeps.
constexpr int kBossLayer = 15;
constexpr int kIgnoreRaycastLayer = 2;
constexpr Color kCreepHurtTint{1, 0.55f, 0.6f, 1};  // a hurt creep flushes red
constexpr float kCreepSize = 0.7f;
constexpr int kCreepTaps = 2;
// Lower than kHardHealthShare, which leaves the main loop a stretch with the hard points open
// before the fast phase takes over.
constexpr float kFastPhaseHealthShare = 0.66f;
// In front of the field, so clicks find the creeps. Gorg hovers just under the boss bar, so its
// row lies low and the wall sits on the menu bar (all of it seen: heights are from the boss's place).
constexpr float kRowY = -2.65f, kRowZ = -1.0f;
constexpr float kSpawnX[] = {-1.5f, 0, 1.5f};
constexpr float kHardSpawnX[] = {-2.3f, 2.3f};
// The targets lie below the wall, so a creep walking to one has to cross it; a target above the
// wall would let creeps stop short of it.
constexpr float kTargetY = -5.2f, kWallY = -4.25f;
constexpr float kTargetX[] = {-2.0f, -0.7f, 0.7f, 2.0f};

// A blast's look: a flash that grows and goes by itself.
void Flash(Transform* parent, Vector3 at) {
    GameObject* flash = GameObject::Create("CreepBlast", parent);
    flash->transform()->set_position(at);
    auto* look = flash->AddComponent<MeshRenderer>();
    look->color = {1, 0.8f, 0.3f, 0.7f};
    look->sprite = BossArt::kBurst;
    flash->transform()->localScale = {0.6f, 0.6f, 0.1f};
    Tween::Scale(flash, {2.4f, 2.4f, 0.1f}, 0.3f);
    Object::Destroy(flash, 0.3f);
}

// A creep: a solid box on Gorg's layer that taps and blasts find, moved by its script (a
// kinematic body, so it meets the kill wall), with its look on a child the shakes move.
GameObject* BuildCreep(Transform* parent) {
    GameObject* creep = GameObject::Create("GorgCreep", parent);
    // Both the wall penalty and the neighbour search of a blast look for this tag.
    creep->tag = "Mob";
    creep->layer = kBossLayer;
    creep->AddComponent<BoxCollider>()->size = {kCreepSize, kCreepSize, kCreepSize};
    creep->AddComponent<Rigidbody>()->set_isKinematic(true);
    GameObject* look = GameObject::Create("Look", creep->transform());
    look->transform()->localScale = {kCreepSize, kCreepSize, kCreepSize};
    auto* looks = look->AddComponent<MeshRenderer>();
    looks->sprite = BossArt::PartPath("GORG", "Creep");

    auto* script = creep->AddComponent<GorgBossCreepScript>();
    script->MoveSpeedRange = {0.3f, 0.45f};
    auto* tap = creep->AddComponent<OnMouseDownHelper>();
    script->MouseDownHelper = tap;
    auto* shake = creep->AddComponent<TransformShakeHelper>();
    shake->TransformToShake = look->transform();
    script->ShakeHelper = shake;
    auto* health = creep->AddComponent<HealthHelper>();
    // Two taps kill: the first takes health from 1 to 0 and tints the creep, and the second finds
    // 0 and raises death.
    health->TotalHealth = kCreepTaps - 1;  // death comes with the tap after health reaches 0
    tap->CallbackHit.AddPersistentListener(health, &HealthHelper::DecrementHealth, "DecrementHealth");
    health->OnHitCallback.AddPersistentListener(look, "Hurt", [looks] { looks->color = kCreepHurtTint; });
    health->DeathCallback.AddPersistentListener(script, &GorgBossCreepScript::KilledByClicks, "KilledByClicks");

    Handle<GameObject> self(creep);
    script->OnCreepDie_Success.AddPersistentListener(script, "Explode", [self] {
        GameObject* c = self.get();
        if (!c) return;
        // Parented beside the creep, not under it, because the creep is destroyed on the next line
        // and would take the flash along.
        Flash(c->transform()->parent(), c->transform()->position());
        Object::Destroy(c);
    });
    script->OnCreepDie_Fail.AddPersistentListener(script, "Fizzle", [self] {
        if (GameObject* c = self.get()) Object::Destroy(c);
    });
    return creep;
}

// Gorg's clips: a squash as it drops a creep (quicker in the fast phase), the rest pose between.
void AddClips(GameObject* body, GorgBossScript* gorg, AnimationHelper* helper) {
    auto* player = body->AddComponent<Animation>();
    auto idle = std::make_shared<AnimationClip>();
    idle->length = 0.1f;
    idle->sample = [](GameObject* go, float) { go->transform()->localScale = {1, 1, 1}; };
    player->AddClip(idle, "GorgIdle");
    const auto squash = [](float seconds) {
        auto clip = std::make_shared<AnimationClip>();
        clip->length = seconds;
        clip->sample = [seconds](GameObject* go, float t) {
            // Runs from 0 up to 1 at half time and back to 0. At the peak the body is 1.12 wide
            // and 0.82 high, and both ends meet the rest pose, so clips join without a jump.
            const float k = std::sin(Mathf::PI * t / seconds);
            go->transform()->localScale = {1 + 0.12f * k, 1 - 0.18f * k, 1};
        };
        return clip;
    };
    auto drop = squash(0.5f);
    // Placed at the clip's full length so the squash finishes first. The fast clip has no such
    // event and simply ends at rest scale.
    drop->AddEvent({0.5f, "", [gorg] { gorg->AttemptAReturnToIdleAnimation(); }});
    player->AddClip(drop, "GorgSpawnCreep");
    player->AddClip(squash(0.25f), "GorgSpawnCreepFast");
    player->clip = idle;
    helper->animationRef = player;
}

Transform* Point(Transform* parent, const char* name, Vector3 at) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform()->localPosition = at;
    return point->transform();
}
} // namespace

// BuildGorgFight loads its CreepPrefab by this path, so the registration has to come first.
void RegisterGorgTemplates() { Resources::RegisterTemplate(kCreepPath, BuildCreep); }

void BuildGorgFight(const BossTemplateParts& parts, GorgBossScript* gorg) {
    Transform* root = parts.root->transform();
    GameObject* body = parts.body;
    // Gorg is hurt by the blasts alone; its shape and its arms are what a blast can reach. It starts
    // over the middle of its row.
    EditorEventUtility::RemoveAllPersistentListeners(parts.bodyTap->CallbackHit);
    // Blasts pick their targets by layer and then by tag, so the body and the arms each need both.
    body->tag = "Boss";
    body->layer = kBossLayer;
    GameObject* arms = BossPiece(body->transform(), "Arms", {0, -0.1f, 0.05f}, {2.8f, 0.35f, 1}, BossArt::PartPath("GORG", "Arms"), true);
    arms->tag = "Boss";
    arms->layer = kBossLayer;
    // Comes to (0, 0.85, -1), the hover place over the middle spawn point at x = 0.
    body->transform()->localPosition = Vector3{0, kRowY, kRowZ} + kHoverOffset;

    gorg->gorgHealthHelper = parts.health;
    parts.health->AlwaysCheckHealthEvents = true;  // the blasts' hits pass its thresholds too
    auto* mover = body->AddComponent<TweenMovementHelper>();
    mover->TweenEasing = Ease::OutQuad;
    gorg->gorgMovementHelper = mover;
    auto* animations = body->AddComponent<AnimationHelper>();
    AddClips(body, gorg, animations);
    gorg->gorgAnimationHelper = animations;

    gorg->CreepPrefab = Resources::Load<Template>(kCreepPath);
    gorg->CreepRoot = Point(root, "Creeps", {});
    gorg->GorgDeathPosition = Point(root, "GorgDeath", {0, 7, kRowZ});
    for (float x : kSpawnX) gorg->CreepSpawnPoints.emplace_back(Point(root, "CreepSpawn", {x, kRowY, kRowZ}));
    for (float x : kHardSpawnX) gorg->CreepHardSpawnPoints.emplace_back(Point(root, "CreepHardSpawn", {x, kRowY, kRowZ}));
    for (float x : kTargetX) gorg->CreepWalkTargets.emplace_back(Point(root, "CreepTarget", {x, kTargetY, kRowZ}));
    // Copies the two lists as they are now, so it has to follow the loops that fill them; points
    // added later would not be drawn in the hard phases.
    gorg->BuildAllCreepSpawnPoints();

    // The kill wall across the creeps' way: a trigger out of the taps' way that reports who reached it.
    GameObject* wall = BossPiece(root, "GorgKillWall", {0, kWallY, kRowZ}, {7, 0.15f, 2}, BossArt::PartPath("GORG", "KillWall"), true);
    wall->GetComponent<MeshRenderer>()->color.a = 0.8f;
    wall->GetComponent<BoxCollider>()->isTrigger = true;
    wall->layer = kIgnoreRaycastLayer;
    auto* wallContacts = wall->AddComponent<ColliderHelper>();
    wallContacts->OnTriggerWithTag.Add(Delegate<void(const std::string&)>::Keyed(
        gorg, 1, [gorg](const std::string& tag) { gorg->CreepWallCollidedWithTag(tag); }));

    gorg->onBossActivate.AddPersistentListener(gorg, &GorgBossScript::StartMainGameplayLoop, "StartMainGameplayLoop");
    ThresholdEvent& fast = parts.health->HealthEvents.emplace_back();
    fast.percent = kFastPhaseHealthShare;
    fast.event.AddPersistentListener(gorg, &GorgBossScript::StartFinalFastPhase, "StartFinalFastPhase");
    // MoveToComplete needs to know the outcome and these events carry none, so each lambda
    // supplies its own.
    gorg->onBossSuccess.AddPersistentListener(gorg, "MoveToComplete", [gorg] { gorg->MoveToComplete(true); });
    gorg->onBossFailure.AddPersistentListener(gorg, "MoveToComplete", [gorg] { gorg->MoveToComplete(false); });
}
