/*
 * Keeps the live biomes, switches between them, and runs the timers for limited visits and for day
 * and night. A switch goes through SetBiome, either at once or by way of SetBiomeEffect, whose
 * transition calls SetBiome again without the effect. A saved biome waits in biomeFromSaveData
 * until the main scene starts or CurrentBiome is first read there. The state is static and shared,
 * while the scene instance loads the assets, groups the blocks and owns the timer callbacks, which
 * it must unhook when destroyed.
 */
#include "mining/BiomeController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "bosses/MobControllerNew.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "mining/BiomeEffectController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "progression/Achievements.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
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

// A biome past the end of the saved list counts as locked, so a short list is never read out of
// range.
bool IsUnlocked(Biomes biome) {
    const auto i = static_cast<size_t>(biome);
    return i < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[i];
}

// Puts the grouping off until the frame in which the controller awoke has finished, so the block
// catalogue is read after that frame's other work.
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
        // Raised before the saved biome is applied, because SetBiome reads CurrentBiome itself and
        // would otherwise come back in here.
        hasBiomeInit = true;
        ApplySavedBiome();
    }
    // Covers a read made before Init.
    if (!_currentBiome) _currentBiome = GetBiomeData(Biomes::Plain);
    return *_currentBiome;
}

Biome* BiomeController::GetBiomeData(Biomes biomeRequested) {
    auto& collection = BiomeCollection();
    auto it = collection.find(biomeRequested);
    return it == collection.end() ? nullptr : &it->second;
}

// Checks run from cheapest to final: locked, unknown, already current, effect wanted. Only a call
// that passes them all changes the biome, so a refused or postponed one raises no BiomeChange.
void BiomeController::SetBiome(Biomes biomeRequested, bool shouldUseEffect, bool force, bool isUnlock) {
    if (!IsUnlocked(biomeRequested) && !force) return;
    Biome* next = GetBiomeData(biomeRequested);
    if (!next) return;
    // The first such read in the main scene applies the saved biome, so the comparison is made
    // against that one. If the biome is already in play, its block data is rebuilt but the field,
    // the event and the black list are left alone.
    if (&CurrentBiome() == next) {
        next->InitBlockData();
        return;
    }
    if (shouldUseEffect) {
        SetBiomeEffect(biomeRequested, force, isUnlock);
        return;
    }
    // The pointer and the block data are set before the event, so a listener that reads
    // CurrentBiome sees the new biome, ready for use.
    _currentBiome = next;
    next->InitBlockData();
    BiomeChange.Invoke();
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        field->setActiveLevel(*next);
        field->resetCrack();
    }
    BlockLevelManager::ClearBlockStack(false);
    // Clearing first keeps the last biome's disabled skills from piling up on this one's. With
    // neither an asset for this biome nor one for Plain, the old list stays.
    if (std::shared_ptr<BiomeData> data = DataFor(biomeRequested)) {
        StatController::ClearBlackLists();
        StatController::AddToBlackList(data->GetBlackList(), Stat::BlockAdder);
    }
    if (biomeRequested == Biomes::RudaviduvOrav) Achievements::GetAchievement(Achievements::AcIds::RudaviduvOrav, false);
}

// Closes the open screens and clears the mobs at once, but the biome itself changes only when the
// transition runs the callback. The callback carries force along, since SetBiome checks the lock a
// second time; isUnlock matters to the transition alone.
void BiomeController::SetBiomeEffect(Biomes biomeRequested, bool force, bool isUnlock) {
    if (UIScreenManager::Instance) UIScreenManager::Instance->BackToRoot();
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
    MobControllerNew::ClearAllMobs();
    BiomeEffectController::TransitionEffect(
        biomeRequested, [biomeRequested, force] { SetBiome(biomeRequested, false, force, false); }, isUnlock);
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutine(root->BiomeSwitchPopupChecks());
}

// Not forced, so a saved biome that is locked is refused and the current one stays. Before the
// main scene the value is only stored; a repeated load overwrites it, and removing before adding
// keeps one subscription.
void BiomeController::SetBiomeDataFromSave(Biomes biomeRequested) {
    if (SceneController::IsMainScene()) {
        SetBiome(biomeRequested, false, false, false);
        return;
    }
    biomeFromSaveData = biomeRequested;
    SceneController::OnMainSceneStart.Remove(&BiomeController::ApplySavedBiome);
    SceneController::OnMainSceneStart.Add(&BiomeController::ApplySavedBiome);
}

// Reached from the scene event or from the first CurrentBiome read, whichever comes first.
// Unsubscribing and raising the flag closes both routes, so the saved biome is not applied again
// over a later switch.
void BiomeController::ApplySavedBiome() {
    SceneController::OnMainSceneStart.Remove(&BiomeController::ApplySavedBiome);
    hasBiomeInit = true;
    SetBiome(biomeFromSaveData, false, false, false);
}

// With Plain, Desert and Snow unlocked but Cave locked, the result is Snow even if Nether is
// unlocked. The special biomes are skipped before the lock is looked at, so they neither count nor
// break the run. An empty list gives Plain.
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

// ---- time-limited visits ----

void BiomeController::SetupTimeLimitedBiome(Biomes biomes, int32_t timeSeconds) {
    // A timer already running is replaced, not extended: 100 s left and a new visit of 60 s gives
    // 60.
    BiomeDurations.insert_or_assign(biomes, BiomeTimer{timeSeconds, biomes});
    const auto i = static_cast<size_t>(biomes);
    // A list too short for this biome only loses the count; the timer above is set all the same.
    if (i < GameData::biomesTimeUnlocked.size())
        GameData::biomesTimeUnlocked[i] = engine::legacy::WrappingAdd(GameData::biomesTimeUnlocked[i], 1);
}

// One second rather than zero: the next check lowers it to 0, which is below 1, and so ends the
// visit if that biome is in play.
void BiomeController::ResetTimeLimiteBiomes(Biomes biomes) { BiomeDurations.insert_or_assign(biomes, BiomeTimer{1, biomes}); }

int32_t BiomeController::GetTimeRemainingBiome(Biomes biomes) {
    auto it = BiomeDurations.find(biomes);
    return it == BiomeDurations.end() ? 0 : it->second.timeRemainingSeconds;
}

void BiomeController::UpdateTimers(int32_t timePassed) {
    // Subtracted in 64 bits and then clamped, so a very long absence cannot wrap round to a large
    // positive time. With 30 s left and 100 passed the timer holds -70.
    for (auto& [biome, t] : BiomeDurations)
        t.timeRemainingSeconds = engine::legacy::SaturateToInt32(static_cast<int64_t>(t.timeRemainingSeconds) - timePassed);
}

std::vector<BiomeTimer> BiomeController::SerializeBiomeTimers() {
    std::vector<BiomeTimer> out;
    out.reserve(BiomeDurations.size());
    for (const auto& [biome, t] : BiomeDurations) out.push_back(t);
    return out;
}

void BiomeController::DeserializeBiomeTimers(const std::vector<BiomeTimer>& timers) {
    BiomeDurations.clear();
    for (const BiomeTimer& t : timers) {
        if (!engine::EnumIsDefined(t.biome)) {
            engine::Debug::LogWarning("Saved biome timer of an unknown biome " + std::to_string(engine::EnumToInt(t.biome)) +
                                      " dropped");
            continue;
        }
        // If a biome appears twice in the list, the later entry wins.
        BiomeDurations.insert_or_assign(t.biome, t);
    }
}

// Walks the enum and looks each biome up, so those without a timer are passed over. A timer that
// runs out while another biome is in play just goes on below zero, and the visit closes at once if
// that biome is entered again without a new timer.
void BiomeController::CheckBiomeTimers() {
    for (Biomes b : engine::EnumValues<Biomes>()) {
        auto it = BiomeDurations.find(b);
        if (it == BiomeDurations.end()) continue;
        BiomeTimer& t = it->second;
        t.timeRemainingSeconds = engine::legacy::WrappingAdd(t.timeRemainingSeconds, -1);
        // Asked again every second until the transition has switched; the transition drops the
        // repeats.
        if (t.timeRemainingSeconds < 1 && CurrentBiome().biomeLocation == b) SetBiome(Biomes::Plain, true, true, false);
    }
}

// ---- day and night ----

void BiomeController::SetCurrentTimeOfDay(TimeOfDay value) {
    // CheckDayNight calls this every second; without the early return the listeners would run each
    // time.
    if (m_CurrentTimeOfDay == value) return;
    m_CurrentTimeOfDay = value;
    DayNightChange.Invoke();
}

TimeOfDay BiomeController::TimeOfDayAt(engine::DateTime local) {
    const int hour = local.Hour();
    const bool dayHour = hour >= kFirstDayHour && hour < kFirstNightHour;
    // The inequality flips the result when the override is on: at 10 o'clock it gives Day, or
    // Night with the override; at 18 it gives Night, or Day with the override.
    return dayHour != OverrideOppositeTimeOfDay ? TimeOfDay::Day : TimeOfDay::Night;
}

void BiomeController::CheckDayNight() { SetCurrentTimeOfDay(TimeOfDayAt(engine::Clock::LocalNow())); }

// Runs on each change of the time of day and once from Start. Removal goes by block index, so it
// works even if that stone was not loaded.
void BiomeController::UpdateBlocksBasedOnDayNightCycle() {
    const bool day = m_CurrentTimeOfDay == TimeOfDay::Day;
    // A stone the table lacked at start is not put in; the other still goes.
    if (const BlockRef& keep = day ? DawnStone : DuskStone) BlockLevelManager::AddBlockToBiome(Biomes::TwilightForest, *keep);
    BlockLevelManager::RemoveBlockFromBiome(Biomes::TwilightForest, day ? BlockIndex::DuskStone : BlockIndex::DawnStone);
}

// Falls back to Plain's asset for a biome that has none, and returns null only if Plain's is
// absent too. Lookups use find, so asking adds no empty entry.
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

// Hands out the stored list itself, so a caller's changes are seen by everyone who reads it.
std::vector<BlockIndex>& BiomeController::GetBlockAffiliationsForBiome(Biomes p_biome) {
    return BlockBiomeAffiliationDict[p_biome];
}

void BiomeController::AssignBiomeAffiliations() {
    for (const auto& [index, data] : BlockCatalog::BlockDataDict()) {
        std::vector<BlockIndex>& affinity = BlockBiomeAffiliationDict[data->BiomeAffinity];
        // The first match decides: a block both mythical and special is listed as mythical only.
        // Seasonal is tested apart, so a seasonal special block lands in SeasonalBlocks and not in
        // SpecialBlocks. Whatever its group, the block also joins its biome's list.
        if (data->isMythicalBlock) MythicalBlocks.push_back(index);
        else if (data->isSpecialBlock && !data->IsSeasonal) SpecialBlocks.push_back(index);
        else if (data->isBossSoul) SoulBlocks.push_back(index);
        if (data->IsSeasonal) SeasonalBlocks.push_back(index);
        affinity.push_back(index);
    }
}

void BiomeController::Awake() {
    // Only the first copy goes on; a later one destroys itself before it starts a routine or a
    // timer.
    if (!Instance.ClaimFirst(this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    StartCoroutine(AtEndOfFrame(this));
    for (Biomes b : engine::EnumValues<Biomes>()) {
        // A biome without an asset is left out of the dictionary, which is what lets DataFor fall
        // back to Plain.
        if (auto data = engine::Resources::Load<BiomeData>(BiomeData::kPathPrefix + std::string(engine::EnumName(b))))
            BiomeDataDict[b] = data;
    }
    TimerController::AddStartTimer(kTimerName, 1.0f, 1.0f, true, engine::Action(this, &BiomeController::CheckBiomeTimers));
}

void BiomeController::Start() {
    if (!(Instance == this)) return;  // a second copy is on its way out
    TimerController::AddStartTimer(kDayNightTimerName, 1.0f, 1.0f, true, engine::Action(this, &BiomeController::CheckDayNight));
    DayNightChange.Remove({this, &BiomeController::UpdateBlocksBasedOnDayNightCycle});
    DayNightChange.Add({this, &BiomeController::UpdateBlocksBasedOnDayNightCycle});
    // Each stone is built from its row in the Twilight Forest's table. These must be ready before
    // the update at the end of Start, which puts one of them into the biome.
    if (GameBalance::gameBalance) {
        const auto& defs = GameBalance::gameBalance->BiomeDef;
        if (auto table = defs.find(Biomes::TwilightForest); table != defs.end()) {
            if (auto row = table->second.find(BlockIndex::DawnStone); row != table->second.end())
                DawnStone = std::make_shared<Block>(row->second);
            if (auto row = table->second.find(BlockIndex::DuskStone); row != table->second.end())
                DuskStone = std::make_shared<Block>(row->second);
        }
    }
    // The time of day starts as Day, so a start by daylight raises no change event; this call
    // places the first stone.
    UpdateBlocksBasedOnDayNightCycle();
}

// The event and both timers hold callbacks bound to this object, so they are taken off before it
// goes.
void BiomeController::OnDestroy() {
    DayNightChange.Remove({this, &BiomeController::UpdateBlocksBasedOnDayNightCycle});
    TimerController::UnsubscribeToTimer(kTimerName, engine::Action(this, &BiomeController::CheckBiomeTimers));
    TimerController::UnsubscribeToTimer(kDayNightTimerName, engine::Action(this, &BiomeController::CheckDayNight));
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
    // The biomes are overwritten in place, so pointers to them stay valid. A fresh Biome needs its
    // day and night flag set again, as when the collection was made.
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
    BiomeDurations.clear();
    // Drops a saved biome still waiting for the main scene, so that it cannot be applied during
    // the next test.
    SceneController::OnMainSceneStart.Remove(&BiomeController::ApplySavedBiome);
    _currentBiome = GetBiomeData(Biomes::Plain);
}
