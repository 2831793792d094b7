#include "abilities/AbilityController.h"

#include "abilities/AbilitySaveData.h"
#include "core/StandInCalls.h"

namespace {

struct SavedAbilities {
    std::vector<AbilityContainerStruct> containers;
    std::vector<AbilitySlotStruct> slots;
    std::vector<AbilityType> equipped = std::vector<AbilityType>(5, AbilityType::None);
    std::vector<int32_t> cooldowns = std::vector<int32_t>(5, 0);
    std::optional<AbilityType> lastUsed;
    BucketAbility::BucketState bucket = BucketAbility::BucketState::Empty;
    int32_t anvilStack = 0;
};

SavedAbilities& Saved() {
    static SavedAbilities saved;
    return saved;
}

} // namespace

void AbilityController::Init() { TW_STAND_IN("AbilityController.Init"); }
void AbilityController::SetupResumeCooldowns() { TW_STAND_IN("AbilityController.SetupResumeCooldowns"); }
void AbilityController::UpdateCooldownsFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("AbilityController.UpdateCooldownsFromResume");
}

std::vector<AbilityContainerStruct> AbilityController::SerializeAbilityContainers() { return Saved().containers; }
std::vector<AbilitySlotStruct> AbilityController::SerializeAbilitySlots() { return Saved().slots; }
std::vector<AbilityType> AbilityController::EquippedAbilityTypes() { return Saved().equipped; }
std::vector<int32_t> AbilityController::EquippedCooldowns() { return Saved().cooldowns; }
std::optional<AbilityType> AbilityController::LastAbilityUsedType() { return Saved().lastUsed; }
int32_t AbilityController::AnvilStackLevel() { return Saved().anvilStack; }
BucketAbility::BucketState AbilityController::CurrentBucketState() { return Saved().bucket; }

void AbilityController::PrepDeserialize(const std::vector<AbilityContainerStruct>& containers,
                                        const std::vector<AbilityType>& equipped, const std::vector<int32_t>& cooldowns,
                                        AbilityType lastAbilityUsed, const std::vector<AbilitySlotStruct>& slots,
                                        BucketAbility::BucketState bucketState, int32_t anvilStack) {
    SavedAbilities& s = Saved();
    s.containers = containers;
    s.slots = slots;
    // Five slots whatever the record held; a slot without a saved value is empty.
    s.equipped.assign(5, AbilityType::None);
    s.cooldowns.assign(5, 0);
    for (size_t i = 0; i < 5 && i < equipped.size(); ++i) s.equipped[i] = equipped[i];
    for (size_t i = 0; i < 5 && i < cooldowns.size(); ++i) s.cooldowns[i] = cooldowns[i];
    s.lastUsed = lastAbilityUsed;
    s.bucket = bucketState;
    s.anvilStack = anvilStack;
}

std::string AbilityController::GenerateSerializedString(const std::vector<AbilityContainerStruct>& containers,
                                                        const std::vector<AbilitySlotStruct>& abilitySlots,
                                                        BucketAbility::BucketState bucketState,
                                                        const std::vector<AbilitySlotStruct>& artifactSlots) {
    std::string out;
    for (const auto& c : containers) out += c.StringConcat();
    for (const auto& s : abilitySlots) out += s.StringConcat();
    for (const auto& s : artifactSlots) out += s.StringConcat();
    out += engine::EnumName(bucketState);
    return out;
}

void AbilityController::ResetForTests() { Saved() = SavedAbilities{}; }
