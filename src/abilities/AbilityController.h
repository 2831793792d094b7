#pragma once
// The abilities. Not built yet: there is no ability table and no cooldown to run, pausing and
// resuming are only noted, and the saved ability state is kept as it was loaded and given back to
// the save, so that it survives until the abilities arrive.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilityType.h"
#include "abilities/BucketAbility.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"

struct AbilityContainerStruct;
struct AbilitySlotStruct;

#define TW_ABILITY_CONTROLLER_ORIGIN_SLOT_MEMBERS(X) X(SkillTree, 0) X(EnderShop, 1)

class AbilityController {
public:
    // Where an extra ability or artifact slot came from.
    TW_NESTED_ENUM(OriginSlot, int32_t, TW_ABILITY_CONTROLLER_ORIGIN_SLOT_MEMBERS)

    // Makes sure the class-level ability table is built.
    static void Init();
    // At pause: keeps the cooldown of each equipped ability slot.
    static void SetupResumeCooldowns();
    // At resume: takes the whole seconds since lastResume off the running cooldowns.
    static void UpdateCooldownsFromResume(engine::DateTime lastResume);

    // ---- Saved state ----
    static std::vector<AbilityContainerStruct> SerializeAbilityContainers();
    static std::vector<AbilitySlotStruct> SerializeAbilitySlots();
    // The ability and cooldown of each of the five slots (None and 0 for an empty slot), the
    // last ability used (none before the first), the anvil strike's stack and the bucket.
    static std::vector<AbilityType> EquippedAbilityTypes();
    static std::vector<int32_t> EquippedCooldowns();
    static std::optional<AbilityType> LastAbilityUsedType();
    static int32_t AnvilStackLevel();
    static BucketAbility::BucketState CurrentBucketState();
    static void PrepDeserialize(const std::vector<AbilityContainerStruct>& containers,
                                const std::vector<AbilityType>& equipped, const std::vector<int32_t>& cooldowns,
                                AbilityType lastAbilityUsed, const std::vector<AbilitySlotStruct>& slots,
                                BucketAbility::BucketState bucketState, int32_t anvilStack);
    // The save digest's share: each container's text, each ability slot's, each artifact
    // slot's, then the bucket's state.
    static std::string GenerateSerializedString(const std::vector<AbilityContainerStruct>& containers,
                                                const std::vector<AbilitySlotStruct>& abilitySlots,
                                                BucketAbility::BucketState bucketState,
                                                const std::vector<AbilitySlotStruct>& artifactSlots);
    static void ResetForTests();
};
