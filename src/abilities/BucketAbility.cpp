#include "abilities/BucketAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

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

bool BucketAbility::ActivateAbility() {
    TW_STAND_IN("BucketAbility.ActivateAbility");
    return Ability::ActivateAbility();
}

void BucketAbility::set_CurrentBucketState(BucketState state) {
    switch (state) {
    case BucketState::Empty: set_AbilityIcon(EmptyBucket); break;
    case BucketState::Water: set_AbilityIcon(WaterBucket); break;
    case BucketState::Lava: set_AbilityIcon(LavaBucket); break;
    case BucketState::RadiationWaste: set_AbilityIcon(RadiationBucket); break;
    }
    m_CurrentBucketState = state;
}
