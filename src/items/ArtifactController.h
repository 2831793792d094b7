#pragma once
// The player's artifacts: the held list (its order is the display and save order), the equip
// slots (3 free, up to 7 bought with runic, plus special slots from other features), equipping,
// trashing for dust, the dust prices per power level, the new-artifact badge, the save form and
// the load. Whenever the equipped set or its boosts change, the summed boost levels go to the
// skills and abilities, which turn them into stats.
//
// Class-level and main thread only, so the load before the main scene and the chest hand-over
// find it. A load rolls its artifacts once the start's balance is in force and the main scene is
// up (the rolls read the server's skill weights); until then the saved lists are kept as loaded.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "abilities/AbilityController.h"
#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "items/ArtifactData.h"
#include "state/OrderedMap.h"

struct AbilitySlotStruct;

#define TW_ARTIFACT_CONTROLLER_STAT_SOURCE_MEMBERS(X) X(Artifact, 0)

class ArtifactController {
public:
    template <class T>
    using ArtifactBoostData = ::ArtifactBoostData<T>;
    // The stat-modifier source reserved for artifacts.
    TW_NESTED_ENUM(ArtifactStatSource, int32_t, TW_ARTIFACT_CONTROLLER_STAT_SOURCE_MEMBERS)

    static constexpr int32_t DEFAULT_NUM_SLOTS = 3;
    static constexpr int32_t MAX_NUM_SLOTS = 10;
    static constexpr int32_t MAX_ARTIFACT_COUNT = 100;
    static constexpr int32_t kMaxBoughtSlots = 7;

    // The display list of the rolls: its length and order decide every stored artifact's icon,
    // name and boosts, so entries are only ever appended.
    static const std::vector<ArtifactDisplayData>& artifactDisplayData();

    static inline int32_t artifactSlotsUnlocked = 0;
    static inline OrderedMap<AbilityController::OriginSlot, bool> AdditionalSlotsUnlocked{};
    // Raised when an artifact is equipped, unequipped or trashed.
    static inline engine::Event<> OnArtifactChange{};

    // ---- creation and the list ----
    // A new version-6 artifact of that level with a fresh seed, marked new; not yet held.
    static std::shared_ptr<ArtifactData> GenerateNewArtifact(int32_t p_powerlevel);
    // Appends below MAX_ARTIFACT_COUNT held; one more is logged and dropped.
    static void AddNewArtifact(std::shared_ptr<ArtifactData> p_data);
    static void _debugAddArtifact();
    static void CheckForNewStatus();
    static bool hasNewArtifact() { return hasNewArtifact_; }
    static const std::vector<std::shared_ptr<ArtifactData>>& GetAllArtifacts() { return m_artifacts; }
    static std::vector<std::shared_ptr<ArtifactData>> GetActiveArtifacts();
    static std::vector<std::shared_ptr<ArtifactData>> GetInactiveArtifacts();
    static int32_t NumEquipped();
    // Equipped first, then new, then higher level, then the one that stood later.
    static void SortArtifacts();

    // ---- slots ----
    static int32_t numArtifactSlots() { return DEFAULT_NUM_SLOTS + artifactSlotsUnlocked + GetNumSpecialSlotsUnlocked(); }
    static int32_t GetNumSpecialSlotsUnlocked();
    // A purchase: at most kMaxBoughtSlots are kept.
    static void RestoreArtifactSlots(int32_t numSlots);
    // An origin already present changes nothing; the flag has no effect.
    static void AddArtifactSlot(AbilityController::OriginSlot originSlot, bool shouldUpdateUI);
    static bool IsSpecialSlotUnlocked(AbilityController::OriginSlot originSlot);
    static void ResetArtifactSlots();

    // ---- equipping and trashing ----
    static bool EquipArtifact(ArtifactData* p_data);
    static bool UnequipArtifact(ArtifactData* p_data);
    static bool TrashArtifact(ArtifactData* p_data);
    // Every held artifact that is neither locked nor equipped, each with its own dust award.
    static void TrashAllUnlocked();

    // ---- boosts and prices ----
    // The summed boosts of the equipped artifacts onto the skills and abilities, from scratch.
    static void RefreshAffectedStats();
    static int32_t GetUpgradeDustCost(int32_t level);
    static int32_t GetRerollDustCost(int32_t level);
    static int32_t GetTrashDustGain(int32_t level);
    // After every accepted balance, so new curve parameters take effect.
    static void ClearArtifactCostCache();

    // ---- saving and loading ----
    static std::vector<int32_t> SerializeArtifactSeeds();
    static std::vector<int32_t> SerializeArtifactStates();
    static std::vector<int32_t> SerializeArtifactPowerLevels();
    static std::vector<int32_t> SerializeArtifactRollVersions();
    static std::vector<bool> SerializeArtifactNew();
    static std::vector<bool> SerializeArtifactLocked();
    static std::vector<AbilitySlotStruct> SerializeArtifactSlots();
    // Keeps the lists and rolls them once the balance, the skills and the main scene are there
    // (at once the frame after, when they already are). Lists of unequal length (older saves)
    // are completed with defaults; entries past MAX_ARTIFACT_COUNT and states other than 0 and 1
    // are logged and dropped.
    static void Deserialize(const std::vector<int32_t>& powers, const std::vector<int32_t>& states,
                            const std::vector<int32_t>& seeds, int32_t numSlots,
                            const std::vector<AbilitySlotStruct>& additionalSlots, const std::vector<bool>& newArr,
                            const std::vector<int32_t>& createVersions, const std::vector<bool>& lockedArr);
    // A loaded save still waiting for its roll.
    static bool LoadPending();
    // A new player's: no artifacts, no bought or special slots; no event, no boosts applied.
    static void ResetAll();
    static void ResetForTests();

private:
    struct SavedLists;
    static void Changed();
    static void WaitForRoll(uint64_t generation);
    static void RollLoaded();
    template <class T>
    static std::vector<T> Column(std::vector<T> SavedLists::*saved, T (*live)(const ArtifactData&));

    static inline std::vector<std::shared_ptr<ArtifactData>> m_artifacts{};
    static inline bool hasNewArtifact_ = false;
    static inline std::shared_ptr<SavedLists> pending_{};
    static inline uint64_t loadGeneration_ = 0;
    static inline std::unordered_map<int32_t, int32_t> m_artifactUpgradeCosts{}, m_artifactRerollCosts{}, m_artifactTrashGains{};
};
