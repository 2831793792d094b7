#pragma once
// The bucket: scoops water, lava or radiation waste in the Ocean, the Volcano or the Wasteland,
// and pours it in another of the three to turn the block in front and the next ones into a new
// kind. What it holds is saved, and its icon shows it.
// A scoop leaves the ability Ready; a pour, a pour back or a dump starts the cooldown.
#include <cstdint>
#include <string>

#include <memory>

#include "abilities/Ability.h"
#include "abilities/BucketState.h"
#include "engine/Enum.h"
#include "mining/BlockIndex.h"

namespace engine {
class AudioClip;
}

// BucketState (what the bucket carries) is BucketStates'.
class BucketAbility : public Ability, public BucketStates {
public:
    std::string EmptyBucket, WaterBucket, LavaBucket, RadiationBucket;  // icon paths
    std::shared_ptr<engine::AudioClip> BucketScoopEffect, SizzleEffect;

    explicit BucketAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;

    BucketState CurrentBucketState() const { return m_CurrentBucketState; }
    // The icon follows the state (raising the icon event), then the state is stored.
    void set_CurrentBucketState(BucketState state);

    // `shortCooldown` changes nothing; callers pass it as they always have.
    bool SetStateOfBucket(BucketState state, bool shortCooldown);
    // The block in front and n - 1 more become the kind; blocks stacked before are dropped.
    void TransformBlockToNewBlock(BlockIndex kind, int32_t count);
    bool CanCarryLiquid(BucketState state) const;
    void TweenLiquidDown();
    // The BucketPickUpLevel a state needs.
    static int32_t LevelRequirement(BucketState state);

private:
    BucketState m_CurrentBucketState = BucketState::Empty;
};
