#pragma once
// The bucket: scoops water, lava or radiation waste in the Ocean, the Volcano or the Wasteland,
// and pours it in another of the three to turn the block in front and the next ones into a new
// kind. What it holds is saved, and its icon shows it.
// Not built yet: the scoops, pours and dumps. Its ActivateAbility only notes the call and runs
// the base activation.
#include <cstdint>
#include <string>

#include "abilities/Ability.h"
#include "engine/Enum.h"

#define TW_BUCKET_ABILITY_BUCKET_STATE_MEMBERS(X) X(Empty, 0) X(Water, 1) X(Lava, 2) X(RadiationWaste, 3)

class BucketAbility : public Ability {
public:
    TW_NESTED_ENUM(BucketState, int32_t, TW_BUCKET_ABILITY_BUCKET_STATE_MEMBERS)

    std::string EmptyBucket, WaterBucket, LavaBucket, RadiationBucket;  // icon paths

    explicit BucketAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;

    BucketState CurrentBucketState() const { return m_CurrentBucketState; }
    // The icon follows the state (raising the icon event), then the state is stored.
    void set_CurrentBucketState(BucketState state);

private:
    BucketState m_CurrentBucketState = BucketState::Empty;
};
