#pragma once
// The Qpid fight's colour game: the boss is tinted the colour of one of its mob kinds, mobs of
// those kinds come at a steady pace, and every kill of a mob of the boss's colour hurts it through
// its invulnerability and rolls a new colour, until the game's time runs out. After the game the
// boss gets back the tint it had before. The kill subscription ends with the helper.
#include <cstdint>
#include <memory>
#include <vector>

#include "bosses/MobType.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"

class BossHealthHelper;
class MaterialColorHelper;
class MobData;

class QpidMatchMakerHelper : public engine::Component {
public:
    static constexpr int32_t kMatchDamage = 2;

    // The kind whose kills count; class-wide, it keeps its last value between fights.
    static inline MobType CurrentRolledMob = MobType::CreepQPIDMatch1;

    engine::Handle<MaterialColorHelper> colorHelper;
    std::vector<std::shared_ptr<MobData>> mobsToSpawn;
    float SpawnSpeed = 1.5f;
    float GameMaxLength = 15;
    engine::Handle<BossHealthHelper> healthHelper;
    int32_t MaxWrongColorMobSpawn = 3;
    engine::SceneEvent<> OnGameDone;

    engine::Color m_rolledColor, m_previousColor;
    float m_spawnTime = 0, m_elapsedTime = 0;
    bool m_mobsSpawning = false;
    int32_t m_wrongColorMobSpawned = 0;

    void StartMiniGame();
    void RollColor();
    void SpawnAMob();
    void EndGame(bool shouldCallEvent);
    void OnMobDefeated(MobType mob);

    void Update() override;
    void OnDestroy() override;

private:
    const MobData& RandomEntry() const;
};
