#pragma once
// The Qpid fight: on a five-second beat Qpid throws a homing projectile at the player. One the
// player clicked counts a hit on the fight's invulnerability when it arrives; one left alone costs
// 5 s of the clock. The colour game of its match-maker (QpidMatchMakerHelper) is the other half.
// The beat "QPIDTimer" is stopped and its tick taken off when the boss goes.
#include <memory>
#include <string>

#include "bosses/BossScript.h"

class BossInvulnerableHelper;
class ProjectileScript;
struct BossTemplateParts;

class QpidBossScript : public BossScript {
public:
    static constexpr const char* kTimerName = "QPIDTimer";
    static constexpr float kBeatSeconds = 5, kFirstBeatSeconds = 1;

    engine::SceneEvent<> OnTickEvent;
    engine::Handle<engine::Transform> PositionToSpawnProjectile, CameraTransform;
    std::shared_ptr<engine::Template> ProjectileToSpawn;
    engine::Handle<BossInvulnerableHelper> BossVulnerableInstance;
    engine::Handle<engine::GameObject> QPIDProjInstance;
    engine::Handle<ProjectileScript> QPidProjScriptInstance;
    std::string qpidTimer = kTimerName;

    void StartMainGamePlayLoop();
    void OnTick();
    void SpawnProjectile(bool SpawnUsingPosRotation);
    void ActivateProjectile();
    void CleanUpProjectile();

    void OnDestroy() override;
};

// The fight's pieces on the shared boss template: the spawn point, the player's end, the tint and
// the colour game, and the wiring of the beat, the throw and the game.
void BuildQpidFight(const BossTemplateParts& parts, QpidBossScript* qpid);
void RegisterQpidTemplates();
