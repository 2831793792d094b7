#pragma once
// One mob kind of the catalogue (data/mobs.json): its looks by sprite name, path, taps, sounds,
// reward entries, biome and event weights, and the live mobs of the kind. The catalogue is read
// once; a bad entry is logged and left out, the rest loads. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bosses/MobType.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "events/SpecialEvent.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"

struct IntRange {
    int32_t Min = 0;
    int32_t Max = 0;
};

// One possible reward of a kill.
struct BlockIndexQuantityMap {
    BlockIndex BlockIndexToUse = BlockIndex::Dirt;
    IntRange NumberRange;  // Min inclusive, Max exclusive
    bool ShouldAlwaysDrop = false;
    int32_t Weight = 0;
    bool SkipMobDropAdder = false;
    bool SkipSnowballDropAdder = false;
};

// Two points (or two Euler rotations) the controller rewrites in place; live mobs share them.
using MobSpawnBand = std::array<engine::Vector3, 2>;

#define TW_MOB_DATA_MOB_ANIMATION_TYPE_MEMBERS(X) X(FromSides, 0) X(FlyBy, 1) X(DefinedAnimation, 2)

class MobData : public std::enable_shared_from_this<MobData> {
public:
    TW_NESTED_ENUM(MobAnimationType, int32_t, TW_MOB_DATA_MOB_ANIMATION_TYPE_MEMBERS)
    using Sound = std::string;  // a sound label's name (checked on load); empty for none

    std::string name;  // the kind's name
    ::MobType MobType = ::MobType::Creep;
    std::string MobPrefab;  // template path of one live mob
    std::vector<std::string> MobDefaultTexture, MobHitTexture;  // sprite names, same index
    MobAnimationType MobAnimation = MobAnimationType::FromSides;
    float Duration = 4;
    float SpinSpeed = 0;
    std::vector<Sound> IntroEffect, HitEffects;
    Sound FailEffect, FailFadeOutEffect, DeathEffect, EndExplosionEffect;
    bool IsABossMob = false;
    float ScreenYRangePercent = 30;
    engine::Color HitColor{1, 0.35f, 0.35f, 1}, DefaultColor = engine::Color::White();
    engine::Vector2 Size{0.8f, 0.8f};  // the placeholder's size in world units
    int32_t TapHealthPerWave = 3;
    int32_t TotalTapHealth = 3;
    bool ShouldAwardCurrency = true;
    std::vector<BlockIndexQuantityMap> BlockTypeAward;
    int32_t BaseMobWeight = 0;
    int32_t BaseMobLuckWeight = 0;
    int32_t CurrentMobWeight = 0;  // run-time: the weight of the last catalogue rebuild
    bool AvailableDuringEventOnly = false;
    std::vector<SpecialEvent> SpecialEventAffinities;
    std::string EndEffect;  // template path; empty for none
    bool SpawnEndEffectAtHit = true;
    std::vector<Biomes> BiomeAffinities;
    std::vector<engine::Handle<engine::GameObject>> GameObjectMobs;  // run-time: the live mobs
    std::shared_ptr<std::vector<Pickaxe>> PickaxeWeakAgainst = std::make_shared<std::vector<Pickaxe>>();
    std::vector<::MobType> MobsReplaced;

    // A new live mob of this kind entering between the bands; nullptr without a template.
    engine::GameObject* Summon(const std::shared_ptr<MobSpawnBand>& startPositionRanges,
                               const std::shared_ptr<MobSpawnBand>& endPositionRanges,
                               const std::shared_ptr<MobSpawnBand>& screenSpawnRotations);
    void ClearMob();
    void CleanUpMob(engine::GameObject* mob);
    bool IsMobActive() const;

    // The catalogue document: the good entries in file order, each kind once; the rest is logged.
    static std::vector<std::shared_ptr<MobData>> ReadDocument(const std::string& text, const std::string& source);
    // data/mobs.json, read once (again after ResetForTests).
    static const std::vector<std::shared_ptr<MobData>>& Catalogue();
    static void ResetForTests();
};
