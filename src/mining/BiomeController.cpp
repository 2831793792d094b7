#include "mining/BiomeController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "bosses/MobControllerNew.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "core/StandInCalls.h"
#include "core/TimerController.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "mining/BiomeEffectController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "progression/Achievements.h"
#include "state/GameData.h"
#include "state/StatController.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

namespace {

OrderedMap<Biomes, Biome> MakeCollection() {
    OrderedMap<Biomes, Biome> collection;
    collection.reserve(engine::EnumCount<Biomes>());
    for (Biomes b : engine::EnumValues<Biomes>()) {
        Biome biome(b);
        biome.isDayNightEnabled = b == Biomes::TwilightForest;
        collection.insert_or_assign(b, std::move(biome));
    }
    return collection;
}

bool IsUnlocked(Biomes biome) {
    const auto i = static_cast<size_t>(biome);
    return i < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[i];
}

engine::Routine AtEndOfFrame(BiomeController* self) {
    co_await engine::WaitForEndOfFrame{};
    self->AssignBiomeAffiliations();
}

} // namespace

OrderedMap<Biomes, Biome>& BiomeController::BiomeCollection() {
    // The collection is never resized after it is made, so pointers into it stay valid.
    static OrderedMap<Biomes, Biome> collection = MakeCollection();
    return collection;
}

void BiomeController::Init() { _currentBiome = GetBiomeData(Biomes::Plain); }

Biome& BiomeController::CurrentBiome() {
    if (!hasBiomeInit && SceneController::IsMainScene()) {
        hasBiomeInit = true;
        ApplySavedBiome();
    }
    if (!_currentBiome) _currentBiome = GetBiomeData(Biomes::Plain);
    return *_currentBiome;
}

Biome* BiomeController::GetBiomeData(Biomes biomeRequested) {
    auto& collection = BiomeCollection();
    auto it = collection.find(biomeRequested);
    return it == collection.end() ? nullptr : &it->second;
}

void BiomeController::SetBiome(Biomes biomeRequested, bool shouldUseEffect, bool force, bool isUnlock) {
    if (!IsUnlocked(biomeRequested) && !force) return;
    Biome* next = GetBiomeData(biomeRequested);
    if (!next) return;
    if (&CurrentBiome() == next) {
        next->InitBlockData();
        return;
    }
    if (shouldUseEffect) {
        SetBiomeEffect(biomeRequested, force, isUnlock);
        return;
    }
    _currentBiome = next;
    next->InitBlockData();
    BiomeChange.Invoke();
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        field->setActiveLevel(*next);
        field->resetCrack();
    }
    BlockLevelManager::ClearBlockStack(false);
    if (std::shared_ptr<BiomeData> data = DataFor(biomeRequested)) {
        StatController::ClearBlackLists();
        StatController::AddToBlackList(data->GetBlackList(), Stat::BlockAdder);
    }
    if (biomeRequested == Biomes::RudaviduvOrav) Achievements::GetAchievement(Achievements::AcIds::RudaviduvOrav, false);
}

void BiomeController::SetBiomeEffect(Biomes biomeRequested, bool force, bool isUnlock) {
    if (UIScreenManager::Instance) UIScreenManager::Instance->BackToRoot();
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
    MobControllerNew::ClearAllMobs();
    BiomeEffectController::TransitionEffect(
        biomeRequested, [biomeRequested, force] { SetBiome(biomeRequested, false, force, false); }, isUnlock);
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutine(root->BiomeSwitchPopupChecks());
}

void BiomeController::SetBiomeDataFromSave(Biomes biomeRequested) {
    if (SceneController::IsMainScene()) {
        SetBiome(biomeRequested, false, false, false);
        return;
    }
    biomeFromSaveData = biomeRequested;
    SceneController::OnMainSceneStart.Remove(&BiomeController::ApplySavedBiome);
    SceneController::OnMainSceneStart.Add(&BiomeController::ApplySavedBiome);
}

void BiomeController::ApplySavedBiome() {
    SceneController::OnMainSceneStart.Remove(&BiomeController::ApplySavedBiome);
    hasBiomeInit = true;
    SetBiome(biomeFromSaveData, false, false, false);
}

Biomes BiomeController::TopBiomeUnlocked() {
    Biomes top = Biomes::Plain;
    const auto count = static_cast<int32_t>(GameData::biomesUnlocked.size());
    for (int32_t i = 0; i < count; ++i) {
        const auto biome = static_cast<Biomes>(i);
        if (IsBiomeSpecialNonCannon(biome)) continue;
        if (!GameData::biomesUnlocked[static_cast<size_t>(i)]) break;
        top = biome;
    }
    return top;
}

void BiomeController::UpdateTimers() {
    // Time-limited biomes come with the day-and-night cycle; until then no biome has a timer.
    TW_STAND_IN("BiomeController.UpdateTimers");
}

void BiomeController::UpdateTimers(int32_t timePassed) {
    for (BiomeTimer& t : biomeTimers_)
        t.timeRemainingSeconds = engine::legacy::SaturateToInt32(static_cast<int64_t>(t.timeRemainingSeconds) - timePassed);
}

std::shared_ptr<BiomeData> BiomeController::DataFor(Biomes biome) {
    auto it = BiomeDataDict.find(biome);
    if (it != BiomeDataDict.end()) return it->second;
    it = BiomeDataDict.find(Biomes::Plain);
    return it == BiomeDataDict.end() ? nullptr : it->second;
}

std::shared_ptr<BiomeData> BiomeController::GetBiomeScriptableObjectData(Biomes biomes) const { return DataFor(biomes); }

std::shared_ptr<BiomeData> BiomeController::GetCurrentBiomeData() const {
    return DataFor(CurrentBiome().biomeLocation);
}

std::vector<BlockIndex>& BiomeController::GetBlockAffiliationsForBiome(Biomes p_biome) {
    return BlockBiomeAffiliationDict[p_biome];
}

void BiomeController::AssignBiomeAffiliations() {
    for (const auto& [index, data] : BlockCatalog::BlockDataDict()) {
        std::vector<BlockIndex>& affinity = BlockBiomeAffiliationDict[data->BiomeAffinity];
        if (data->isMythicalBlock) MythicalBlocks.push_back(index);
        else if (data->isSpecialBlock && !data->IsSeasonal) SpecialBlocks.push_back(index);
        else if (data->isBossSoul) SoulBlocks.push_back(index);
        if (data->IsSeasonal) SeasonalBlocks.push_back(index);
        affinity.push_back(index);
    }
}

void BiomeController::Awake() {
    if (!Instance.ClaimFirst(this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    StartCoroutine(AtEndOfFrame(this));
    for (Biomes b : engine::EnumValues<Biomes>()) {
        if (auto data = engine::Resources::Load<BiomeData>(BiomeData::kPathPrefix + std::string(engine::EnumName(b))))
            BiomeDataDict[b] = data;
    }
    TimerController::AddStartTimer(kTimerName, 1.0f, 1.0f, true, &BiomeController::UpdateTimers);
}

void BiomeController::OnDestroy() {
    Instance.Release(this);
}

void BiomeController::ResetForTests() {
    m_CurrentTimeOfDay = TimeOfDay::Day;
    BiomeDataDict.clear();
    OverrideOppositeTimeOfDay = false;
    hasBiomeInit = false;
    DayNightChange.Clear();
    BlockMaterialUpdate.Clear();
    BiomeChange.Clear();
    Instance.Reset();
    for (auto& [biome, live] : BiomeCollection()) {
        live = Biome(biome);
        live.isDayNightEnabled = biome == Biomes::TwilightForest;
    }
    BlockBiomeAffiliationDict.clear();
    SpecialBlocks.clear();
    MythicalBlocks.clear();
    SeasonalBlocks.clear();
    SoulBlocks.clear();
    DawnStone.reset();
    DuskStone.reset();
    HighestUnlockableBiome = Biomes::TheEnd;
    biomeFromSaveData = Biomes::Plain;
    biomeTimers_.clear();
    SceneController::OnMainSceneStart.Remove(&BiomeController::ApplySavedBiome);
    _currentBiome = GetBiomeData(Biomes::Plain);
}
