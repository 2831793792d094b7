#pragma once
// The BoleMole boss: whack-a-mole. The boss raises mounds at its spawn locations and, on the
// half-second timer "BoleMoleTimer", moles pop out of free mounds, now and then several at once and
// now and then a special one first. A tapped mole hurts the boss; one left alone goes without harm.
// A location is free or held by one mole. The timer is stopped and this boss's tick taken off it
// when the boss goes, so a later BoleMole fight starts clean.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bosses/BossScript.h"

class BossHealthHelper;
class BoleMoleBossScript;
struct BossTemplateParts;
namespace engine {
class Camera;
}

class MoleChildScript : public engine::Component {
public:
    bool IsPriorityChild = false;
    engine::Handle<BoleMoleBossScript> BoleMoleBossScriptInstance;
    engine::SceneEvent<bool> OnSuccessEvent, OnFailEvent;
    engine::Handle<engine::Transform> parentTransform;
    bool HasBeenCalled = false;

    // The tap: the boss is hurt at once, the mole goes `delay` seconds later.
    void OnSuccessDelay(float delay);
    void OnSuccess();
    void OnFail();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine SuccessRoutine(float delay);
};

class BoleMoleBossScript : public BossScript {
public:
    std::vector<engine::Handle<engine::Transform>> DefinedSpawnLocations;
    std::vector<engine::Handle<engine::Transform>> AvailableSpawnLocations;
    std::shared_ptr<engine::Template> MoundPrefabToSpawn;
    engine::Handle<engine::GameObject> MoundParticleSystemGameObject;
    std::shared_ptr<engine::AudioClip> MoundSpawnExplosion;
    engine::SceneEvent<> OnTickCallback;
    std::shared_ptr<engine::Template> SpecialMoleToSpawn, NormalMoleToSpawn;
    engine::Handle<BossHealthHelper> BossHealthHelperInstance;
    float ChanceOfSpawningMultiple = 0.3f;
    float ChanceOfSpawningSpecialInARound = 0.1f;
    int32_t MaxSpawnInstances = 4;
    std::vector<engine::Handle<engine::Camera>> SceneCameras;
    int32_t DamageFromSpecial = 5;
    int32_t DamageFromNormal = 1;
    int32_t CountLimit = 9;
    std::vector<engine::Handle<engine::GameObject>> CurrentMounds;
    std::vector<engine::Handle<engine::GameObject>> ActiveChildMoles;
    std::string BoleTimerName = "BoleMoleTimer";

    void StartGamePlayLoop();
    void OnTick() { OnTickCallback.Invoke(); }
    void SpawnMounds();
    void DeSpawnMounds();
    void SummonRandomMoleInASpawnLocation();
    void RegisterSuccessfulHit(bool isSpecialMole);
    void RegisterFailedHit(bool /*isSpecialMole*/) {}
    void DeSpawnTransform(engine::Handle<engine::Transform> transformToDeSpawn);
    void StopGameplay();

    void Start() override;
    void OnDestroy() override;

    // One batch from the two draws (m picks how many, p whether the first is special); for tests.
    void SummonBatch(float m, float p);

private:
    void SummonMole(bool special);
};

// Adds the mound field, the mounds and the two moles to the shared template and wires the fight.
void BuildBoleMoleFight(const BossTemplateParts& parts, BoleMoleBossScript* mole);
