#pragma once
// The Gorg boss: Gorg hovers over a row of spawn points and drops creeps that walk toward the
// player. Taps kill a creep, and a killed creep explodes: every Gorg collider tagged "Boss" in its
// blast takes one point, and up to three neighbouring creeps take a tap as if the player had
// tapped them (so a chain can go off). A creep that reaches the kill wall costs 6 s of the clock.
// At 75 % health and below Gorg also drops from the hard points; in the final fast phase it drops
// two or three creeps on every beat. The beat "GorgTimer" (2 s, real seconds) runs from the main
// loop's start until the boss goes, and its delayed drops hold the boss and the spawn point by
// handle and check the state, so nothing reaches a boss that is done or gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bosses/BossScript.h"
#include "engine/Math.h"

class AnimationHelper;
class BossHealthHelper;
class OnMouseDownHelper;
class TransformShakeHelper;
class TweenMovementHelper;
struct BossTemplateParts;

class GorgBossScript : public BossScript {
public:
    enum class GorgGameplay : int32_t { Init = 0, MainLoop = 1, ImposterPhase = 2, FastPhase = 3, Complete = 4 };

    static constexpr const char* gorgTimer = "GorgTimer";
    static constexpr float GAMEPLAY_TICK = 2.0f;
    static constexpr float kHardHealthShare = 0.75f;  // at or below this share of health the hard points open
    static constexpr float kWallPenaltySeconds = 6.0f;
    static constexpr int kMaxRedraws = 101;

    GorgGameplay GorgState = GorgGameplay::Init;
    std::shared_ptr<engine::Template> CreepPrefab;
    engine::Handle<engine::Transform> CreepRoot, GorgDeathPosition;
    std::vector<engine::Handle<engine::Transform>> CreepSpawnPoints, CreepHardSpawnPoints, CreepWalkTargets;
    engine::Handle<BossHealthHelper> gorgHealthHelper;
    engine::Handle<AnimationHelper> gorgAnimationHelper;
    engine::Handle<TweenMovementHelper> gorgMovementHelper;
    engine::Handle<engine::Transform> lastCreepSpawnPos;
    // The normal points followed by the hard ones; the template sets the points, then calls
    // BuildAllCreepSpawnPoints (the component is made before its points exist).
    std::vector<engine::Handle<engine::Transform>> AllCreepSpawnPoints;

    void BuildAllCreepSpawnPoints();
    void StartMainGameplayLoop();
    void StartFinalFastPhase() { GorgState = GorgGameplay::FastPhase; }
    void AttemptAReturnToIdleAnimation();
    void CreepWallCollidedWithTag(const std::string& tag);
    void MoveToComplete(bool success);
    void FireLaser() {}
    engine::Transform* GetRandomCreepSpawnPoint(bool withHard) const;
    engine::Transform* GetCreepWalkTarget() const;
    static engine::Vector3 GetGorgOffsetPositionFromCreepSpawn(const engine::Transform& creepSpawn);
    engine::GameObject* SpawnCreepAtPosition(engine::Transform* pos);
    void GameplayTick();

    void CleanUpBoss() override;
    void OnDestroy() override;

private:
    // A point other than the last drop's: redraws (from `redrawWithHard`) while it is the same.
    engine::Transform* DrawSpawnPoint(bool withHard, bool redrawWithHard) const;
    // Moves over the point and, `dropDelay` later, drops a creep there unless the fight is done.
    void DropAt(engine::Transform* point, float dropDelay, const char* clip, bool blend);
    void FastDrop();
    void StopTimer();
};

class GorgBossCreepScript : public engine::Component {
public:
    static constexpr int MAX_CREEP_NEIGHBOR_HITS = 3;
    static constexpr int kBossLayerMask = 0x8000;  // layer 15: Gorg and its creeps
    static constexpr float kBlastHeight = 2.0f;
    static constexpr float kNeighbourShake = 0.1f;

    std::string KillWallName = "GorgKillWall";
    engine::Handle<OnMouseDownHelper> MouseDownHelper;
    engine::Handle<TransformShakeHelper> ShakeHelper;
    engine::SceneEvent<> OnCreepDie_Success, OnCreepDie_Fail;
    float ExplosionRadius = 5;
    engine::Vector2 MoveSpeedRange{1, 1};
    engine::Handle<engine::Transform> walkTarget;
    float speed = 2;
    bool creepStarted = false;
    bool onDestroyCalled = false;
    int creepNeighborHits = 0;

    void StartCreep(engine::Transform* target);
    void KilledByClicks();
    void HitByNeighborExplode();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject* other) override;
};

// Gorg's scene on the shared boss template: the spawn and hard points, the walk targets, the kill
// wall, Gorg's second "Boss" collider, its clips, and the wiring of the phases and the end.
void BuildGorgFight(const BossTemplateParts& parts, GorgBossScript* gorg);
void RegisterGorgTemplates();
