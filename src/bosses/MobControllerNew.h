#pragma once
// The mobs of the mining field: the catalogue by kind and by biome with its weights, the interval
// roll on the timer "MobController" (a chest creep first, else a weighted mob of the biome), the
// summons other features ask for, the live mobs and their clearing, and the kill's payment, fly-in
// animation, records, analytics and events. One object of the main scene; the state is
// class-level. Main thread only; nothing of it is saved.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "bosses/MobData.h"
#include "bosses/MobType.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"

class MobControllerNew : public engine::Component {
public:
    static constexpr const char* kTimerName = "MobController";
    static constexpr float kSummonSpacing = 0.25f;   // seconds between the mobs of one summon
    static constexpr int32_t kMaxDropIcons = 25, kMaxDropIconsLowQuality = 10;
    static constexpr float kChestCreepAllEmptyFactor = 6;
    static constexpr int32_t kHintsUpToCreepKills = 4;

    static inline engine::SingleInstance<MobControllerNew> Instance;
    static inline engine::Event<MobType> OnMobDefeated{}, OnMobFailed{};
    static inline std::map<MobType, std::shared_ptr<MobData>> MobDataCollection{};
    static inline std::map<Biomes, std::vector<std::shared_ptr<MobData>>> MobDataBiomeCollection{};

    // The catalogue in file order (the order of the weighted walk).
    std::vector<std::shared_ptr<MobData>> MobDataReferences;
    std::shared_ptr<MobSpawnBand> LeftScreenSpawnRanges = std::make_shared<MobSpawnBand>();
    std::shared_ptr<MobSpawnBand> RightScreenSpawnRanges = std::make_shared<MobSpawnBand>();
    std::shared_ptr<MobSpawnBand> ScreenSpawnRotations = std::make_shared<MobSpawnBand>();
    engine::Vector2 dropBlockSize;

    static void SummonMob(MobType mobType, int32_t quantity, bool force, float delaySeconds);
    static void SummonRandomMobFromBiome(Biomes biomeLocation, bool force);
    static void SummonRandomMobNoWeights(bool shouldIncludeSpecialEventMobs);
    static void IntervalMobRoll();
    static bool IsMobActive();
    // Every live mob goes at once, without reward, record or event.
    static void ClearAllMobs();
    static std::shared_ptr<MobData> GetMobData(MobType mobType);
    static const std::map<MobType, std::shared_ptr<MobData>>& GetAllMobData();
    // Pays one reward entry (plus the mob-drop stat unless skipped); the quantity paid.
    static int32_t AwardBlocksFromMob(BlockIndex blockToAward, int32_t quantity, bool skipMobAdder);
    static void UpdateMobTrackers(MobType mobDefeated);
    static void MobFailed(MobType mob);
    // Icons of the block fly from a world point into the inventory button; looks only. The number
    // of icons started.
    static int32_t BlockDropAnimation(BlockIndex block, int32_t quantity, engine::Vector2 fromLocation);
    // The store's instant mob: a forced chest-creep roll, else a forced mob of the biome.
    static void SummonMobFromStore();

    // The chest creep's chance of a passed roll (before the draw); 0 when no slot is empty.
    static double ChestCreepChance();
    static bool IsSummonable();
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void UpdateMobData();
    void CalculateScreenPositionsToSpawn();
    void MobRoll();
    bool rollForChestCreep(bool forced);
    void summonRandomMobFromBiome(Biomes biome, bool force);
    void CheckSpecialEventMobSummon();
    void summonRandomMobNoWeights(bool include);
    engine::Routine SummonRoutine(MobType mobType, int32_t quantity, bool force, float delaySeconds);
    void Summon(MobData& d);
};
