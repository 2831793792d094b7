#pragma once
// The five mythical machines: permanent upgrades bought with the mythical blocks (the gear store
// takes the price, then calls UpgradeMythicItem), each level adding a share of the prestige
// reference to the picks per second, never above the prestige level. A machine at level 1 or
// more stands in the main scene with its behaviour. All machine state is class-level and
// outlives the controller object, which lives in the main scene and holds the machines'
// templates. Prestige keeps the machines; only a full game reset takes them back to 0.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "mining/MythicalItemDefinition.h"
#include "mining/MythicalStruct.h"
#include "state/GameBalance.h"
#include "state/OrderedMap.h"

// The save digest's texts of the machines are MythicalTexts' (mining/MythicalStruct.h).
class MythicalBlockController : public engine::Component, public MythicalTexts {
public:
    static constexpr const char* kTemplatePrefix = "Mythical/";

    // The machines as the scene lists them: icon, type, template and delta placeholder are used.
    std::vector<MythicalItemDefinition> MythicalGameObjectsList;

    static inline OrderedMap<MythicalPPSItemType, MythicalItemDefinition> definitions_{};
    // The machines in the order the saves list them (empty until the main scene built the table).
    static const OrderedMap<MythicalPPSItemType, MythicalItemDefinition>& MythicalItemDefinitions() { return definitions_; }
    static inline bool tableBuilt = false;
    static inline bool GiftOfConquerorPending = false;
    static inline std::vector<MythicalStruct> MythicalItemsToStoreFromSave{};
    static inline engine::SingleInstance<MythicalBlockController> s_instance;
    static MythicalBlockController* Instance() { return s_instance.get(); }

    void UpdateMythicalItemDefinitions();
    static bool CanUpgradeItem(MythicalPPSItemType itemType);
    static void UpgradeMythicItem(MythicalPPSItemType itemType);
    static void InstantiateGameObjectIfNeeded(MythicalPPSItemType mType);
    static double GetPPSForMythicalItem(MythicalPPSItemType mythicalItem, int32_t level);
    static double GetAdditionalPPSForMythicalItemNextLevel(MythicalPPSItemType mythicalItem, int32_t nextLevel);
    static double GetTotalMythicalPPSItemValues();
    static int32_t GiftOfConqCurrentProgress();
    // The gift's trigger and summoning are not part of the game yet: these do nothing.
    static void RewardChestIfAllItemsLevel() {}
    static void CheckForGiftOfConqueror() {}
    static void SummonGiftOfConqueror() {}
    static bool CheckForAnyMachineUnlocked();
    static void AwardChestsForGiftOfConqueror(bool awardEnderPearl);
    // The level of the machine (0 while the table lacks it).
    static int32_t GetLevel(MythicalPPSItemType type);

    static std::vector<MythicalStruct> SerializeMythicItems();
    static void DeserializeMythicItems(const std::vector<MythicalStruct>& MythicalItemsToStore);
    static void InitDataSceneLoad();
    static void Reset();
    static void ResetForTests();

    // The five machines' templates under "Mythical/<type>", their shards and the displays.
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    static MythicalItemDefinition* Find(MythicalPPSItemType type);
    static void EnsureTable();
    static void Spawn(MythicalItemDefinition& def);
};
