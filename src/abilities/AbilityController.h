#pragma once
// The owner of the abilities: the table with one object of each ability for the whole run, the
// one-second game timer "PlayerController" they tick on, and the five equipped slots of the HUD
// (three open from the start, one more for each extra slot source). It activates a slot's ability
// and reports the use, equips and swaps, unlocks and upgrades on behalf of the screens, answers
// what other features ask about cooldowns and resets everything for a new game. Saving, loading
// and the catch-up of cooldowns after time away are in AbilityControllerSave.cpp.
//
// Static and main thread only. The table is built on first use (GameLogic forces it when it
// wakes, before the save loads); its walks follow the table's order.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilitySaveData.h"
#include "abilities/AbilitySlotOrigin.h"
#include "abilities/AbilityType.h"
#include "abilities/BucketAbility.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "state/OrderedMap.h"

class Ability;

// OriginSlot (where an extra ability or artifact slot came from) is AbilitySlotOrigins', the save
// digest's text of the abilities AbilitySaveTexts' (abilities/AbilitySaveData.h).
class AbilityController : public AbilitySlotOrigins, public AbilitySaveTexts {
public:
    static constexpr const char* timerName = "PlayerController";
    static constexpr int32_t MAX_ABILITY_SLOTS = 5;
    static constexpr int32_t DEFAULT_ABILITY_SLOTS = 3;

    // ---- state ----
    // The extra slot sources recorded as unlocked, in the order they were recorded.
    static inline OrderedMap<OriginSlot, bool> AdditionalSlotsUnlocked{};
    static inline std::array<Ability*, MAX_ABILITY_SLOTS> AbilitiesEquipped{};  // empty slot: null
    static inline std::vector<int32_t> AbilityResumeCooldowns{};               // the pause snapshot
    static inline int32_t NextAbilityBuffedLevel = 0;  // left by a Buffer for the next activation
    static inline int32_t CurrentAbilitySlotsUnlocked = DEFAULT_ABILITY_SLOTS;
    static inline Ability* LastAbilityUsed = nullptr;  // Reload excepted

    // (old, new); old is null when an empty slot was filled through None.
    static inline engine::Event<Ability*, Ability*> OnAbilityChange{};
    static inline engine::Event<int32_t> OnAbilityActivated{};
    static inline engine::Event<> OnAbilityControllerDeserialize{};
    static inline engine::Event<> OnAbilitySlotChange{};

    // The table, in the order every walk over it follows.
    static const std::vector<std::unique_ptr<Ability>>& AbilityCollection();
    // The table's ability of that type; null for a type without an entry.
    static Ability* GetAbility(AbilityType type);
    template <class T>
    static T* GetAbility(AbilityType type) {
        return dynamic_cast<T*>(GetAbility(type));
    }

    // ---- operations ----
    // Builds the table, the timer and the empty slots, so they exist before anything else.
    static void Init();
    static void SetUpCoolDownTimer();
    static void ResetAbilitySlots();
    static void AddAbilitySlot(OriginSlot originSlot, bool shouldUpdateUI);
    static void RemoveAbilitySlot(OriginSlot originSlot, bool shouldUpdateUI);
    static void CalculateSlotUnlocks(bool shouldUpdateUI);
    static bool IsSpecialSlotUnlocked(OriginSlot originSlot);
    static void EquipAbility(AbilityType abilityToEquip, AbilityType abilityToUnequip);
    // The HUD's tap on slot 0..4.
    static void ActivateAbility(int32_t abilityIndex);
    static void UnlockAbility(AbilityType abilityToUnlock);
    static bool AttemptAbilityUpgrade(Ability* ability);
    static bool HasAbilityUpgrade();
    static void RefreshAllCooldowns();
    static bool AnyAbilityOnCooldown();
    // A slot whose ability cools down, drawn uniformly; -1 when none does (ask first).
    static int32_t GetRandomAbilityOnCooldown();
    static std::vector<AbilityType> GetAbilityEquippedList();
    static void ResetAll();
    // Uses of older saves' own counters, taken when above 0.
    static void UpdateUsageStatsForAbility(AbilityType abilityToUse, int32_t usages);
    // The virtual SetLevel of the table's ability (older saves kept four levels of their own).
    static void SetAbilityLevel(AbilityType ability, int32_t level);

    // ---- saving and loading (AbilityControllerSave.cpp) ----
    static std::vector<AbilityContainerStruct> SerializeAbilityContainers();
    static std::vector<AbilitySlotStruct> SerializeAbilitySlots();
    // Keeps the loaded values; they are applied at once in the main scene, else when it starts.
    static void PrepDeserialize(const std::vector<AbilityContainerStruct>& containers,
                                const std::vector<AbilityType>& equipped, const std::vector<int32_t>& cooldowns,
                                AbilityType lastAbilityUsed, const std::vector<AbilitySlotStruct>& slots,
                                BucketAbility::BucketState bucketState, int32_t anvilStack);
    static void InitDeserializeData();
    static void Deserialize(const std::vector<AbilityContainerStruct>& containers, const std::vector<AbilityType>& equipped,
                            const std::vector<int32_t>& cooldowns, AbilityType lastAbilityUsed,
                            const std::vector<AbilitySlotStruct>& slots, BucketAbility::BucketState bucketState,
                            int32_t anvilStack);
    // At pause, after the save: the cooldown of each slot.
    static void SetupResumeCooldowns();
    // One second after the return: the whole seconds since lastResume off the running cooldowns.
    static void UpdateCooldownsFromResume(engine::DateTime lastResume);
    // At the start of play after a load: the whole seconds since the save off every filled slot,
    // once the loaded values are applied.
    static void UpdateCoolDownTimers(engine::DateTime lastSave);
    static void delayUpdatingPendingTimer();

    // What a save must write while loaded values wait for the main scene: those values, not the
    // fresh table's (nothing while none wait).
    struct PendingLoad {
        std::vector<AbilityContainerStruct> containers;
        std::vector<AbilityType> equipped;
        std::vector<int32_t> cooldowns;
        AbilityType lastAbilityUsed;
        std::vector<AbilitySlotStruct> slots;
        BucketAbility::BucketState bucketState;
        int32_t anvilStack;
    };
    static const PendingLoad* WaitingLoad();
    static bool HasInit();

    static void ResetForTests();

private:
    static void ResetLoadState();
};
