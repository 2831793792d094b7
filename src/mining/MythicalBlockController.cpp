/*
 * Holds the machines' table, which ties each type to its level, balance, texts and scene object,
 * and derives from it the picks per second, the upgrade limit and the save entries. The table is
 * built once from the list on the scene's controller object and then outlives that object;
 * building it again would put the levels back to 0, so the callers here check tableBuilt first.
 * Upgrades and restores change the levels, and the scene objects are brought in line with them. A
 * restore that arrives before the main scene is parked and replayed by InitDataSceneLoad.
 */
#include "mining/MythicalBlockController.h"

// Sections: the table | upgrades and scene objects | picks per second | the gift | saving |
// the controller object

#include <algorithm>
#include <cctype>

#include "chests/ChestController.h"
#include "core/Localizer.h"
#include "core/SceneController.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/GameDataPicks.h"
#include "store/PickSyncController.h"

using namespace engine;

MythicalDeltaStruct MythicalItemDefinition::GetParamValuesOfLevel(int32_t level) const {
    // The delta is the level itself, as an integer: level 3 gives {3, 0, Integer}. A type outside
    // 0 to 4 gives the default, whose kind is None.
    if (EnumToInt(Type) < 0 || EnumToInt(Type) > 4) return {};
    return {level, 0, MythicalDeltaEnumStruct::Integer};
}

// ---- the table ----

void MythicalBlockController::UpdateMythicalItemDefinitions() {
    // Filled aside and moved in whole at the end, so pointers that Find gave into the old table
    // must not be used after this call.
    OrderedMap<MythicalPPSItemType, MythicalItemDefinition> table;
    const auto& balance = GameBalance::gameBalance->mythicItemBalance;
    for (const MythicalItemDefinition& entry : MythicalGameObjectsList) {
        MythicalItemDefinition def;
        def.Icon = entry.Icon;
        def.Type = entry.Type;
        def.GameObjectToSpawn = entry.GameObjectToSpawn;
        def.GameObjectInstance = entry.GameObjectInstance;
        def.isGameObjectActivated = entry.isGameObjectActivated;
        def.ParamKey = entry.ParamKey;
        if (auto it = balance.find(entry.Type); it != balance.end()) def.balanceDef = it->second;
        // Levels start at 0 here; a restore or an upgrade raises them afterwards.
        def.playerData = {0, entry.Type};
        def.TitleTermKey = Localizer::GetTermKey(entry.Type).value_or("");
        def.DescriptionTermKey = def.TitleTermKey + "_DESCRIPTION";
        def.DeltaTermKey = def.TitleTermKey + "_DELTA";
        table[entry.Type] = def;
    }
    definitions_ = std::move(table);
    tableBuilt = true;
}

// Lets class-level calls work before the controller's Start has run. With no controller object the
// table stays empty, and Find then returns null.
void MythicalBlockController::EnsureTable() {
    if (tableBuilt) return;
    if (MythicalBlockController* c = Instance()) c->UpdateMythicalItemDefinitions();
}

MythicalItemDefinition* MythicalBlockController::Find(MythicalPPSItemType type) {
    auto it = definitions_.find(type);
    return it == definitions_.end() ? nullptr : &it->second;
}

int32_t MythicalBlockController::GetLevel(MythicalPPSItemType type) {
    const MythicalItemDefinition* def = Find(type);
    return def ? def->playerData.Level : 0;
}

// ---- upgrades and scene objects ----

bool MythicalBlockController::CanUpgradeItem(MythicalPPSItemType itemType) {
    EnsureTable();
    const MythicalItemDefinition* def = Find(itemType);
    // Strictly below: at prestige 3 a machine may go from level 2 to 3, but not from 3 to 4.
    return def && def->playerData.Level < PrestigeController::Level;
}

void MythicalBlockController::Spawn(MythicalItemDefinition& def) {
    if (def.GameObjectToSpawn) def.GameObjectInstance = Object::Instantiate(*def.GameObjectToSpawn, nullptr);
    // Set even when there is no template, so later calls don't try to spawn the machine again.
    def.isGameObjectActivated = true;
}

void MythicalBlockController::UpgradeMythicItem(MythicalPPSItemType itemType) {
    EnsureTable();
    if (MythicalItemDefinition* def = Find(itemType); def && def->playerData.Level == 0 && !def->isGameObjectActivated)
        Spawn(*def);
    if (CanUpgradeItem(itemType))
        if (MythicalItemDefinition* def = Find(itemType)) ++def->playerData.Level;
    // Comes after the increment, so that machine levels read from here on are the new ones.
    GameData::updatePPS();
}

// Makes the scene object follow the level and does nothing when the two already agree, so it may
// be called repeatedly. It doesn't build the table; without an entry it returns at once.
void MythicalBlockController::InstantiateGameObjectIfNeeded(MythicalPPSItemType mType) {
    MythicalItemDefinition* def = Find(mType);
    if (!def) return;
    if (def->playerData.Level >= 1 && !def->isGameObjectActivated) {
        Spawn(*def);
    } else if (def->playerData.Level == 0 && def->isGameObjectActivated) {
        if (GameObject* go = def->GameObjectInstance.get()) Object::Destroy(go);
        def->GameObjectInstance = {};
        def->isGameObjectActivated = false;
    }
}

void MythicalBlockController::Reset() {
    for (int32_t t = 0; t <= 4; ++t) {
        MythicalItemDefinition* def = Find(static_cast<MythicalPPSItemType>(t));
        if (!def || !def->isGameObjectActivated) continue;
        if (GameObject* go = def->GameObjectInstance.get()) Object::Destroy(go);
        def->GameObjectInstance = {};
        // With the flag cleared, the next upgrade from level 0 spawns the machine again.
        def->isGameObjectActivated = false;
        def->playerData.Level = 0;
    }
}

// ---- picks per second ----

double MythicalBlockController::GetPPSForMythicalItem(MythicalPPSItemType mythicalItem, int32_t level) {
    // The level is the caller's, not the stored one, so a level not yet bought can be asked about.
    const MythicalItemDefinition* def = Find(mythicalItem);
    if (!def) return 0.0;
    return PickSyncController::TotalPPSForPrestige(level) * def->balanceDef.PPSPercentPrestige;
}

double MythicalBlockController::GetAdditionalPPSForMythicalItemNextLevel(MythicalPPSItemType mythicalItem, int32_t nextLevel) {
    // With a share of 0.1 and references of 200 and 300 for levels 2 and 3, the step to level 3
    // adds 30 - 20 = 10.
    return GetPPSForMythicalItem(mythicalItem, nextLevel) - GetPPSForMythicalItem(mythicalItem, nextLevel - 1);
}

double MythicalBlockController::GetTotalMythicalPPSItemValues() {
    double total = 0.0;
    for (const auto& [type, def] : definitions_)
        if (def.playerData.Level > 0)
            total += def.balanceDef.PPSPercentPrestige * PickSyncController::TotalPPSForPrestige(def.playerData.Level);
    return total;
}

int32_t MythicalBlockController::GiftOfConqCurrentProgress() {
    EnsureTable();
    int32_t n = 0;
    // The comparison counts as 1 or 0: at prestige 3, levels 3, 3, 2, 0 and 3 give 3.
    for (const auto& [type, def] : definitions_) n += def.playerData.Level == PrestigeController::Level;
    return n;
}

bool MythicalBlockController::CheckForAnyMachineUnlocked() {
    for (int32_t t = 0; t <= 4; ++t)
        if (GetLevel(static_cast<MythicalPPSItemType>(t)) >= 1) return true;
    return false;
}

// ---- the gift ----

void MythicalBlockController::AwardChestsForGiftOfConqueror(bool awardEnderPearl) {
    // The second pass, made by the callback below, ends here, so the pending flag and the record
    // are touched once per gift.
    if (awardEnderPearl) {
        ChestController::OpenOrQueueChest(ChestSize::ender);
        return;
    }
    // The ender chest follows the openings; with no chest controller the gift waits to be
    // collected again rather than being lost.
    if (!ChestController::OpenOrQueueChest(ChestSize::supermagical_premium, [] { AwardChestsForGiftOfConqueror(true); })) return;
    GiftOfConquerorPending = false;
    RecordsController::IncrementRecord(Record::GiftOfConquerorCollects);
}

// ---- saving ----

std::vector<MythicalStruct> MythicalBlockController::SerializeMythicItems() {
    std::vector<MythicalStruct> out;
    // Saving before the table exists hands back the parked levels; the empty table would otherwise
    // be saved in their place.
    if (!tableBuilt) return MythicalItemsToStoreFromSave;  // levels waiting for the main scene
    for (const auto& [type, def] : definitions_) out.push_back({def.playerData.Level, type});
    return out;
}

void MythicalBlockController::DeserializeMythicItems(const std::vector<MythicalStruct>& MythicalItemsToStore) {
    const Action handler(&MythicalBlockController::InitDataSceneLoad);
    if (!SceneController::IsMainScene() || !Instance()) {
        MythicalItemsToStoreFromSave = MythicalItemsToStore;
        // Removing before adding keeps the handler registered once, however many restores arrive
        // before the main scene.
        SceneController::OnMainSceneStart.Remove(handler);
        SceneController::OnMainSceneStart.Add(handler);
        return;
    }
    // The controller's Start may not have run yet. It will find tableBuilt set and leave the
    // levels restored below alone.
    EnsureTable();
    for (const MythicalStruct& entry : MythicalItemsToStore) {
        MythicalItemDefinition* def = Find(entry.Type);
        if (!def) {
            Debug::LogWarning("Saved machine of unknown type " + std::to_string(EnumToInt(entry.Type)) + " skipped");
            continue;
        }
        // A negative saved level becomes 0. Machines the save doesn't list keep the level they
        // have.
        def->playerData = {std::max(entry.Level, 0), entry.Type};
        InstantiateGameObjectIfNeeded(entry.Type);
    }
}

void MythicalBlockController::InitDataSceneLoad() {
    SceneController::OnMainSceneStart.Remove(Action(&MythicalBlockController::InitDataSceneLoad));
    // The list is taken into a local first, because DeserializeMythicItems parks its argument in
    // this same field again if the controller is still not there.
    const std::vector<MythicalStruct> kept = std::move(MythicalItemsToStoreFromSave);
    MythicalItemsToStoreFromSave.clear();
    DeserializeMythicItems(kept);
}

void MythicalBlockController::ResetForTests() {
    definitions_.clear();
    tableBuilt = false;
    GiftOfConquerorPending = false;
    MythicalItemsToStoreFromSave.clear();
    SceneController::OnMainSceneStart.Remove(Action(&MythicalBlockController::InitDataSceneLoad));
}

// ---- the controller object ----

void MythicalBlockController::Awake() {
    // Only the first controller claims the instance; a further one removes its own object.
    if (!s_instance.ClaimFirst(this)) Object::Destroy(gameObject());
}

void MythicalBlockController::Start() {
    // The scene builder fills MythicalGameObjectsList after adding this component, so the table
    // must not be built before that. In a later main scene the existing table is kept, and the
    // levels with it.
    if (!tableBuilt) UpdateMythicalItemDefinitions();
    // A new main scene: the machines already bought stand in it again.
    for (int32_t t = 0; t <= 4; ++t) InstantiateGameObjectIfNeeded(static_cast<MythicalPPSItemType>(t));
}

void MythicalBlockController::OnDestroy() {
    s_instance.Release(this);
    // The scene objects go with the scene; the levels stay, and come back with the next one.
    for (auto& [type, def] : definitions_) {
        def.GameObjectInstance = {};
        // If the flag stayed set, InstantiateGameObjectIfNeeded would take the machine as standing
        // and not spawn it in the next scene.
        def.isGameObjectActivated = false;
    }
}
