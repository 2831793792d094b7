#pragma once
// RipTide's fight, a rally: on a five-second beat RipTide throws a homing projectile at the
// player, the player sends it back, RipTide returns it until the rally has its returns and it
// explodes on RipTide. Each arrival at RipTide is one hit on the fight's invulnerability; a
// projectile that reaches the player costs 5 s of the clock. The beat "RipTideTimer" is stopped
// and its tick taken off when the boss goes.
#include <cstdint>
#include <memory>
#include <vector>

#include "bosses/BossScript.h"
#include "bosses/ProjectileScript.h"

class BossInvulnerableHelper;
struct BossTemplateParts;

class RipTideBossScript : public BossScript {
public:
    static constexpr const char* kTimerName = "RipTideTimer";
    static constexpr float kBeatSeconds = 5, kFirstBeatSeconds = 1;

    engine::SceneEvent<> OnTickEvent, OnBossTurnAroundEvent, OnBossReflectComplete, OnBossReflect;
    std::vector<engine::Handle<engine::Transform>> RipTideBossTransformsForProjectile;
    engine::Handle<engine::Transform> PositionToSpawnProjectile, CameraTransform;
    std::shared_ptr<engine::Template> ProjectileToSpawn;
    engine::Handle<BossInvulnerableHelper> BossVulnerableInstance;
    int32_t StartingBounces = 1;
    int32_t BounceCountIncreasePerSuccess = 1;
    int32_t MaxBounceCount = 4;
    float SpeedIncreasePerBounce = 0.5f;
    float MaxSpeed = 6;
    engine::Handle<engine::GameObject> RipTideProjectileInstance;
    engine::Handle<class RipTideProjectileScript> RipTideProjectileScriptInstance;
    std::string ripTideTimer = kTimerName;
    int32_t m_bounceCount = 0;

    void StartMainGamePlayLoop();
    void OnTick();
    void StopMainGamePlayLoop();
    void SpawnProjectile();
    void ActivateProjectile();
    bool ShouldReflect();
    void EndBounce();

    void OnDestroy() override;
};

class RipTideProjectileScript : public ProjectileScript {
public:
    static constexpr float kRallyFallbackSeconds = 5;
    uint64_t delayTriggerCoroutine = 0;

    // The player's return (the projectile's tap).
    void ReflectBackToRipTide();
    void HitRipTide(RipTideBossScript* Inst);
    void OnTriggerEnter(engine::GameObject* other) override;

private:
    RipTideBossScript* RipTide() const;
    void SpeedUp(const RipTideBossScript& boss);
};

// The fight's pieces on the shared boss template: RipTide's catch points, the spawn point, the
// player's end and the wiring of the beat, the throw and the rally's end.
void BuildRipTideFight(const BossTemplateParts& parts, RipTideBossScript* ripTide);
void RegisterRipTideTemplates();
