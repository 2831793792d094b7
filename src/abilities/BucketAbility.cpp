/*
 * Runs the bucket as a small state machine over the liquid held and the liquid of the current
 * biome. An empty bucket fills, a different liquid is mixed into a new block kind, the same liquid
 * is poured back, and a biome without liquid empties it. ActivateAbility picks the case, and its
 * changes of state go through SetStateOfBucket, which checks the level, then either starts the
 * base activation or plays the scoop effects. The value ActivateAbility returns says whether the
 * press counted as a use.
 */
#include "abilities/BucketAbility.h"

#include <optional>

#include "abilities/AbilityTables.h"
#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "fx/WavySprite.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "progression/Achievements.h"

using namespace ability_tables;

BucketAbility::BucketAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    const std::string bucket = std::string(AbilityIconPathPrefix) + "Bucket";
    EmptyBucket = bucket;
    WaterBucket = bucket + "-water";
    LavaBucket = bucket + "-lava";
    RadiationBucket = bucket + "-radiation";
    Describe(AbilityType::Bucket, ::Rarity::Rare, 10, EmptyBucket);
    // Rows above 10 are reached only through the levels of artifacts and the Buffer.
    FillLevelTable({{AbilityStatType::BucketPickUpLevel, Join<float>({{1, 2}, std::vector<float>(13, 3)})},
                    {AbilityStatType::AdditionalBucketBlock, Join<float>({{0}, Steps(14, 2, 3)})}},
                   Join({{1, 10, 20, 40, 100, 200, 400, 800, 1500, 3000}, Repeat(800, 5)}));
    DefaultAbilityIcon = EmptyBucket;
    BaseDuration = 0;
}

namespace {
using S = BucketAbility::BucketState;
// The liquid a biome gives; none outside the three liquid biomes.
std::optional<S> BiomeLiquid(Biomes biome) {
    switch (biome) {
    case Biomes::Ocean: return S::Water;
    case Biomes::Volcano: return S::Lava;
    case Biomes::Wasteland: return S::RadiationWaste;
    default: return std::nullopt;
    }
}
// Two different liquids make the same kind whichever is poured into which.
BlockIndex Mixed(S a, S b) {
    // Expects two different liquids, neither of them Empty; ActivateAbility sees to both. Without
    // radiation waste the pair can then only be water and lava.
    if (a != S::RadiationWaste && b != S::RadiationWaste) return BlockIndex::Obsidian;
    // One side is radiation waste here, so the other decides: water gives DilutedWaste, lava gives
    // NuclearWaste.
    return (a == S::Water || b == S::Water) ? BlockIndex::DilutedWaste : BlockIndex::NuclearWaste;
}
} // namespace

// The count n includes the block in front: an AdditionalBucketBlock of 2 makes 3 blocks.
bool BucketAbility::ActivateAbility() {
    // Read before the base activation, which takes a Buffer's pending level only for a pour.
    const int32_t n = engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::AdditionalBucketBlock)) + 1;
    BucketScoopEffect = engine::Resources::Load<engine::AudioClip>("Audio/Bucket/BucketScoop");
    SizzleEffect = engine::Resources::Load<engine::AudioClip>("Audio/Bucket/Sizzle");
    // Checked here because a scoop never reaches the base activation, and a pour changes the
    // blocks before it does.
    if (CurrentAbilityState() != AbilityState::Ready) return false;

    const Biomes biome = BiomeController::CurrentBiome().getBiomeType();
    const S held = CurrentBucketState();
    if (const std::optional<S> found = BiomeLiquid(biome)) {
        if (held == S::Empty) {
            SetStateOfBucket(*found, false);
            return false;  // a scoop is not a use
        }
        // Pouring back the same liquid leaves the blocks alone but still empties the bucket and
        // counts as a use.
        if (held != *found) TransformBlockToNewBlock(Mixed(held, *found), n);
        return SetStateOfBucket(S::Empty, false);
    }
    if (held == S::Empty) {
        RaiseFailureEvent("ABILITY/ABILITY_BUCKET_NO_LIQUID");
        return false;
    }
    // The liquid is lost and the base activation runs, yet the caller gets false, unlike after a
    // pour.
    RaiseFailureEvent("ABILITY/ABILITY_BUCKET_LIQUID_DUMPED");
    SetStateOfBucket(S::Empty, false);
    return false;
}

// The enum's numbers double as levels: Water 1, Lava 2, RadiationWaste 3. With the constructor's
// row of 1, 2, 3, lava opens at the second ability level and radiation waste at the third.
// Renumbering the states would shift this.
int32_t BucketAbility::LevelRequirement(BucketState state) { return static_cast<int32_t>(state); }

bool BucketAbility::CanCarryLiquid(BucketState state) const {
    return GetAbilityStatTypeValue(AbilityStatType::BucketPickUpLevel) >= static_cast<float>(LevelRequirement(state));
}

bool BucketAbility::SetStateOfBucket(BucketState state, bool) {
    // Tested before anything changes, so a refused scoop leaves the state, the icon and the
    // cooldown as they were. Empty requires 0.
    if (!CanCarryLiquid(state)) {
        RaiseFailureEvent("ABILITY/ABILITY_BUCKET_NOT_HIGH_ENOUGH_LEVEL");
        return false;
    }
    if (state == BucketState::Empty) {
        Ability::ActivateAbility();
    } else {
        TweenLiquidDown();
        if (BucketScoopEffect) AudioManager::Play(BucketScoopEffect, 0.0f);
    }
    set_CurrentBucketState(state);
    return true;
}

void BucketAbility::TransformBlockToNewBlock(BlockIndex kind, int32_t count) {
    if (SizzleEffect) AudioManager::Play(SizzleEffect, 0.0f);
    // Clearing has to come before adding, or the new blocks would be dropped with the old ones.
    BlockLevelManager::ClearBlockStack(false);
    BlockLevelManager::AddBlocksToStack(kind, count);
    BlockLevelManager::ChangeCurrentBlock(kind);
    if (kind == BlockIndex::Obsidian) Achievements::GetAchievement(Achievements::AcIds::CreateObsidianBucket, true);
}

void BucketAbility::TweenLiquidDown() {
    WavySprite* wave = WavySprite::Instance.get();
    if (!wave) return;
    engine::GameObject* go = wave->gameObject();
    const engine::Vector3 s = go->transform()->localScale;
    // Only y moves, to 8 in half a second, and the ping-pong brings it back to the starting scale;
    // x and z keep their values.
    engine::Tween::Scale(go, {s.x, 8.0f, s.z}, 0.5f).setEase(engine::Ease::OutCirc).setLoopPingPong(1);
}

void BucketAbility::set_CurrentBucketState(BucketState state) {
    // There is no default case: a new state needs its own line here, or the icon of the previous
    // state stays.
    switch (state) {
    case BucketState::Empty: set_AbilityIcon(EmptyBucket); break;
    case BucketState::Water: set_AbilityIcon(WaterBucket); break;
    case BucketState::Lava: set_AbilityIcon(LavaBucket); break;
    case BucketState::RadiationWaste: set_AbilityIcon(RadiationBucket); break;
    }
    m_CurrentBucketState = state;
}
