/*
 * Holds the player's artifacts and derives the boosts, dust prices and save columns from them.
 * Equipping, unequipping and trashing end in or pass through Changed, which recomputes the boosts
 * and then tells listeners. Loading has two stages: Deserialize puts completed lists into
 * pending_, and RollLoaded builds the artifacts once the balance is ready and the main scene is
 * open. Until then the artifact columns are saved from pending_. Each waiting callback carries a
 * loadGeneration_ number, so a newer load or a reset makes the old ones stop.
 */
#include "items/ArtifactController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilitySaveData.h"
#include "abilities/SkillController.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/SceneController.h"
#include "engine/Components.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "items/ArtifactDust.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "ui/GUI_imagePulse.h"

// Sections: the display list · creation and the list · slots · equipping and trashing · boosts
// and prices · saving and loading.

// ---- the display list ----

const std::vector<ArtifactDisplayData>& ArtifactController::artifactDisplayData() {
    // Appended to only: a stored seed picks its entry by position.
    static const std::vector<ArtifactDisplayData> list = [] {
        std::vector<ArtifactDisplayData> v;
        for (const char* key : {"AMULET", "CHALICE", "CROWN", "DAGGER", "EYE", "FEATHER", "GEODE", "HORN", "IDOL",
                                "KEY", "LANTERN", "MASK", "ORB", "RING", "SCARAB", "SHELL", "SKULL", "TABLET",
                                "TOTEM", "WAND"})
            v.push_back({std::string("Textures/Artifacts/") + key, key});
        return v;
    }();
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return list;
}

// ---- creation and the list ----

std::shared_ptr<ArtifactData> ArtifactController::GenerateNewArtifact(int32_t p_powerlevel) {
    auto artifact = std::make_shared<ArtifactData>();
    artifact->creationVersion = ArtifactData::CURR_CREATION_VERSION;
    artifact->SetBasePowerLevel(p_powerlevel);
    // Level and version are in place before the roll, as in RollLoaded. A save holds the seed,
    // level and version but not the rolled stats, so loading rolls again from these three.
    artifact->RollArtifactStats(ArtifactData::NewSeed());
    artifact->isNew = true;
    return artifact;
}

void ArtifactController::AddNewArtifact(std::shared_ptr<ArtifactData> p_data) {
    if (!p_data) return;
    // A full list refuses the newcomer instead of pushing out an older artifact. The caller gets
    // no result, only the log line.
    if (m_artifacts.size() >= static_cast<size_t>(MAX_ARTIFACT_COUNT)) {
        engine::Debug::LogWarning("ArtifactController: " + std::to_string(MAX_ARTIFACT_COUNT) +
                                  " artifacts held; a new one of level " + std::to_string(p_data->basePowerLevel) +
                                  " is dropped");
        return;
    }
    m_artifacts.push_back(std::move(p_data));
    // Only the new flag is brought up to date here; this method neither recomputes the boosts nor
    // raises OnArtifactChange.
    CheckForNewStatus();
}

void ArtifactController::_debugAddArtifact() { AddNewArtifact(GenerateNewArtifact(1)); }

void ArtifactController::CheckForNewStatus() {
    // The answer is cached from a scan of the list, so a change made to isNew elsewhere shows only
    // after another call.
    hasNewArtifact_ = std::any_of(m_artifacts.begin(), m_artifacts.end(), [](const auto& a) { return a->isNew; });
}

std::vector<std::shared_ptr<ArtifactData>> ArtifactController::GetActiveArtifacts() {
    // The result is a separate list that shares ownership, so a caller can trash artifacts while
    // walking it without upsetting its loop.
    std::vector<std::shared_ptr<ArtifactData>> out;
    for (const auto& a : m_artifacts)
        if (a->currState == ArtifactData::STATE_ACTIVE) out.push_back(a);
    return out;
}

std::vector<std::shared_ptr<ArtifactData>> ArtifactController::GetInactiveArtifacts() {
    std::vector<std::shared_ptr<ArtifactData>> out;
    for (const auto& a : m_artifacts)
        if (a->currState == ArtifactData::STATE_INACTIVE) out.push_back(a);
    return out;
}

// Counted from the states on each call, so there is no counter to keep in step with them.
int32_t ArtifactController::NumEquipped() {
    return static_cast<int32_t>(std::count_if(m_artifacts.begin(), m_artifacts.end(),
                                              [](const auto& a) { return a->currState == ArtifactData::STATE_ACTIVE; }));
}

void ArtifactController::SortArtifacts() {
    // The positions are stamped before sorting because the comparison sees only two artifacts and
    // cannot tell where they stood.
    for (size_t i = 0; i < m_artifacts.size(); ++i) m_artifacts[i]->originalListIndex = static_cast<int32_t>(i);
    // No two artifacts compare equal (the positions differ), so every sort gives one order; two
    // alike in the first three keys change places at every sort, as players have always seen.
    std::sort(m_artifacts.begin(), m_artifacts.end(), [](const auto& a, const auto& b) {
        // Equipped artifacts come first, then new ones, then higher levels, then later positions.
        // A key decides only when those before it tie, which gives the strict ordering std::sort
        // requires.
        if (a->currState != b->currState) return a->currState == ArtifactData::STATE_ACTIVE;
        if (a->isNew != b->isNew) return a->isNew;
        if (a->basePowerLevel != b->basePowerLevel) return a->basePowerLevel > b->basePowerLevel;
        return a->originalListIndex > b->originalListIndex;
    });
}

// ---- slots ----

int32_t ArtifactController::GetNumSpecialSlotsUnlocked() {
    // Counts the entries whose value is true, the same test IsSpecialSlotUnlocked makes for one
    // origin.
    return static_cast<int32_t>(std::count_if(AdditionalSlotsUnlocked.begin(), AdditionalSlotsUnlocked.end(),
                                              [](const auto& e) { return e.second; }));
}

// Only the upper end is limited: a count above kMaxBoughtSlots is cut to it. Deserialize writes
// the field directly and does not pass through here.
void ArtifactController::RestoreArtifactSlots(int32_t numSlots) { artifactSlotsUnlocked = std::min(numSlots, kMaxBoughtSlots); }

void ArtifactController::AddArtifactSlot(AbilityController::OriginSlot originSlot, bool /*shouldUpdateUI*/) {
    // The map holds one entry per origin, so granting the same origin twice still gives one slot.
    if (!AdditionalSlotsUnlocked.contains(originSlot)) AdditionalSlotsUnlocked[originSlot] = true;
}

bool ArtifactController::IsSpecialSlotUnlocked(AbilityController::OriginSlot originSlot) {
    auto it = AdditionalSlotsUnlocked.find(originSlot);
    return it != AdditionalSlotsUnlocked.end() && it->second;
}

// Clears the slots granted by origin; the bought ones are counted in artifactSlotsUnlocked and
// stay.
void ArtifactController::ResetArtifactSlots() { AdditionalSlotsUnlocked.clear(); }

// ---- equipping and trashing ----

void ArtifactController::Changed() {
    // The boosts are the event's first listener: screens that redraw on it read them applied.
    RefreshAffectedStats();
    OnArtifactChange.Invoke();
}

bool ArtifactController::EquipArtifact(ArtifactData* p_data) {
    // With 3 slots and 3 artifacts equipped the request is refused before anything changes, so no
    // event is raised.
    if (!p_data || p_data->currState == ArtifactData::STATE_ACTIVE || NumEquipped() >= numArtifactSlots()) return false;
    // The state has to change before Changed runs, because the boosts are summed from currState.
    p_data->currState = ArtifactData::STATE_ACTIVE;
    Changed();
    return true;
}

bool ArtifactController::UnequipArtifact(ArtifactData* p_data) {
    if (!p_data || p_data->currState == ArtifactData::STATE_INACTIVE) return false;
    p_data->currState = ArtifactData::STATE_INACTIVE;
    Changed();
    return true;
}

bool ArtifactController::TrashArtifact(ArtifactData* p_data) {
    // Matched by address, so null or an artifact that has already left the list gives false and
    // pays no dust.
    auto it = std::find_if(m_artifacts.begin(), m_artifacts.end(), [&](const auto& a) { return a.get() == p_data; });
    if (it == m_artifacts.end()) return false;
    const std::shared_ptr<ArtifactData> gone = *it;  // kept alive for its price below
    // Removed before Changed, so the boosts no longer include it and listeners see the list
    // without it.
    m_artifacts.erase(it);
    Changed();

    bool dupe = false;
    const float chance = StatController::CalculatedStats[Stat::ArtifactTrashDupeChance];
    // The chance is a percentage: 5 succeeds on a draw of at most 0.05. Without a chance nothing
    // is drawn, so the shared random sequence does not advance.
    if (chance > 0) dupe = ResourceManager::rand.NextDouble() <= static_cast<double>(chance / 100.0f);
    const int32_t gain = gone->TrashDustGain();
    // A dupe is paid as one doubled award: a gain of 40 becomes 80.
    ArtifactDust::Award(dupe ? 2 * gain : gain);
    if (dupe) {
        RecordsController::IncrementRecord(Record::ArtifactTrashDupes);
        AudioManager::Play(ResourceManager::AudioLabel::FurnaceDupe, 0.0f);
        const SkillScriptableObject* skill = SkillController::GetSkillData(SkillType::ArtifactTrashDuping);
        // The pulse object or the skill's data may be missing. The dust is already paid at this
        // point, so only the picture is skipped.
        if (auto* pulse = engine::ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get()); pulse && skill)
            pulse->ShowIndicatorSprite(skill->skillIcon, 0);
    }
    return true;
}

void ArtifactController::TrashAllUnlocked() {
    size_t i = 0;
    // Each round either shortens the list or moves i on, and the size is read again every time.
    // Trashing goes one by one through TrashArtifact, so each artifact has its own dupe draw,
    // boost refresh and event.
    while (i < m_artifacts.size()) {
        ArtifactData* a = m_artifacts[i].get();
        // The next artifact moves into the place of a trashed one and is looked at in turn.
        if (!a->isLocked && a->currState != ArtifactData::STATE_ACTIVE) TrashArtifact(a);
        else ++i;
    }
}

// ---- boosts and prices ----

void ArtifactController::RefreshAffectedStats() {
    // All boosts are cleared and then rebuilt from the equipped artifacts, so the result does not
    // depend on what was applied before and a repeated call does not add up.
    for (const auto& ability : AbilityController::AbilityCollection()) ability->BoostedLevel = 0;
    for (SkillType skill : engine::EnumValues<SkillType>()) SkillController::ModifySkillBoost(skill, 0, false);
    StatController::RemoveAllStatModifiersForOrigin(ArtifactStatSource::Artifact);

    // Amounts are summed across artifacts before being applied. Two equipped artifacts that give 2
    // and 3 to the same skill lead to a single call with 5.
    OrderedMap<SkillType, int32_t> skills;
    OrderedMap<AbilityType, int32_t> abilities;
    for (const auto& artifact : m_artifacts) {
        if (artifact->currState != ArtifactData::STATE_ACTIVE) continue;
        for (const auto& [skill, amount] : artifact->skillBoostDict()) skills[skill] += amount;
        for (const auto& [ability, amount] : artifact->abilityBoost()) abilities[ability] += amount;
    }
    for (const auto& [skill, sum] : skills) SkillController::ModifySkillBoost(skill, sum, false);
    // Runs once after all the skill sums are in, rather than after each skill.
    SkillController::FullSkillRefresh();
    // The level is assigned, not added to, so the full sum has to be ready here. A type for which
    // no ability is found is passed over.
    for (const auto& [type, sum] : abilities)
        if (Ability* ability = AbilityController::GetAbility(type)) ability->BoostedLevel = sum;
    // Comes last, when both skills and abilities carry their new boosts.
    GameData::updatePPS();
}

namespace {

// The nearest 32-bit integer to a floored curve value, so a huge value still meets the cap.
int32_t NearestInt32(double v) {
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    // Values outside the 32-bit range are clamped before the cast, since converting them would be
    // undefined too.
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int32_t CurvePrice(int32_t level, double scalar, double exponent, int32_t offset, int32_t cap) {
    // With scalar 2, exponent 1.5 and offset 1, level 9 gives 2 * 10^1.5 = 63.2, floored to 63.
    const double v = std::floor(scalar * std::pow(static_cast<double>(level) + static_cast<double>(offset), exponent));
    // The price is raised to at least 1 and then held to the cap, so a cap below 1 would win. A
    // NaN from the curve has become 0 and ends as 1.
    return std::min(cap, std::max(1, NearestInt32(v)));
}

template <class F>
int32_t Cached(std::unordered_map<int32_t, int32_t>& cache, int32_t level, F compute) {
    auto it = cache.find(level);
    // The price is computed only on a miss and then kept until ClearArtifactCostCache, so a change
    // of the balance values shows in prices only after that call.
    if (it == cache.end()) it = cache.emplace(level, compute()).first;
    return it->second;
}

} // namespace

// The balance is read inside the lambda, so a cached level does not touch it. For a level's first
// request gameBalance must be set, as it is dereferenced without a check.
int32_t ArtifactController::GetUpgradeDustCost(int32_t level) {
    return Cached(m_artifactUpgradeCosts, level, [level] {
        const GameBalance& g = *GameBalance::gameBalance;
        return CurvePrice(level, g.ArtifactUpgradeScalar, g.ArtifactUpgradeExp, g.ArtifactUpgradeOffset, g.ArtifactUpgradeCap);
    });
}

int32_t ArtifactController::GetRerollDustCost(int32_t level) {
    return Cached(m_artifactRerollCosts, level, [level] {
        const GameBalance& g = *GameBalance::gameBalance;
        return CurvePrice(level, g.ArtifactRerollScalar, g.ArtifactRerollExp, g.ArtifactRerollOffset, g.ArtifactRerollCap);
    });
}

int32_t ArtifactController::GetTrashDustGain(int32_t level) {
    return Cached(m_artifactTrashGains, level, [level] {
        const GameBalance& g = *GameBalance::gameBalance;
        return CurvePrice(level, g.ArtifactTrashScalar, g.ArtifactTrashExp, g.ArtifactTrashOffset, g.ArtifactTrashCap);
    });
}

// All three caches come from the same balance object, so they are cleared together.
void ArtifactController::ClearArtifactCostCache() {
    m_artifactUpgradeCosts.clear();
    m_artifactRerollCosts.clear();
    m_artifactTrashGains.clear();
}

// ---- saving and loading ----

struct ArtifactController::SavedLists {
    // Parallel columns: index i means the same artifact in every list. Deserialize appends to all
    // six in each round, which keeps their lengths equal.
    std::vector<int32_t> powers, states, seeds, versions;
    std::vector<bool> isNew, locked;
};

// Builds one save column. The first argument names the list in SavedLists and the second reads the
// same value from a live artifact. The columns are made by separate calls that each walk
// m_artifacts in order, so the list must not be sorted or changed between them, or entry i would
// stop meaning one artifact.
template <class T>
std::vector<T> ArtifactController::Column(std::vector<T> SavedLists::*saved, T (*live)(const ArtifactData&)) {
    // While a load waits for its roll, a save writes the lists as they were loaded.
    if (pending_) return (*pending_).*saved;
    std::vector<T> out;
    out.reserve(m_artifacts.size());
    for (const auto& a : m_artifacts) out.push_back(live(*a));
    return out;
}

std::vector<int32_t> ArtifactController::SerializeArtifactSeeds() {
    return Column<int32_t>(&SavedLists::seeds, [](const ArtifactData& a) { return a.randomSeedValue; });
}
std::vector<int32_t> ArtifactController::SerializeArtifactStates() {
    return Column<int32_t>(&SavedLists::states, [](const ArtifactData& a) { return a.currState; });
}
std::vector<int32_t> ArtifactController::SerializeArtifactPowerLevels() {
    return Column<int32_t>(&SavedLists::powers, [](const ArtifactData& a) { return a.basePowerLevel; });
}
std::vector<int32_t> ArtifactController::SerializeArtifactRollVersions() {
    return Column<int32_t>(&SavedLists::versions, [](const ArtifactData& a) { return a.creationVersion; });
}
std::vector<bool> ArtifactController::SerializeArtifactNew() {
    return Column<bool>(&SavedLists::isNew, [](const ArtifactData& a) { return a.isNew; });
}
std::vector<bool> ArtifactController::SerializeArtifactLocked() {
    return Column<bool>(&SavedLists::locked, [](const ArtifactData& a) { return a.isLocked; });
}

// Unlike the artifact columns this needs no pending_ copy, because Deserialize restores the slots
// at once.
std::vector<AbilitySlotStruct> ArtifactController::SerializeArtifactSlots() {
    std::vector<AbilitySlotStruct> out;
    for (const auto& [origin, unlocked] : AdditionalSlotsUnlocked) out.push_back({unlocked, origin});
    return out;
}

void ArtifactController::Deserialize(const std::vector<int32_t>& powers, const std::vector<int32_t>& states,
                                     const std::vector<int32_t>& seeds, int32_t numSlots,
                                     const std::vector<AbilitySlotStruct>& additionalSlots,
                                     const std::vector<bool>& newArr, const std::vector<int32_t>& createVersions,
                                     const std::vector<bool>& lockedArr) {
    artifactSlotsUnlocked = numSlots;  // as saved: the cap applies to purchases only
    for (const AbilitySlotStruct& slot : additionalSlots)
        if (slot.IsUnlocked) AddArtifactSlot(slot.originSlot, false);

    // Older saves lack the newer lists: the longest decides and the others are completed.
    size_t n = std::max({powers.size(), states.size(), seeds.size(), newArr.size(), createVersions.size(), lockedArr.size()});
    if (n > static_cast<size_t>(MAX_ARTIFACT_COUNT)) {
        engine::Debug::LogError("ArtifactController: the save holds " + std::to_string(n) + " artifacts; those past " +
                                std::to_string(MAX_ARTIFACT_COUNT) + " are dropped");
        n = static_cast<size_t>(MAX_ARTIFACT_COUNT);
    }
    auto lists = std::make_shared<SavedLists>();
    for (size_t i = 0; i < n; ++i) {
        int32_t state = i < states.size() ? states[i] : ArtifactData::STATE_INACTIVE;
        if (state != ArtifactData::STATE_INACTIVE && state != ArtifactData::STATE_ACTIVE) {
            engine::Debug::LogError("ArtifactController: artifact " + std::to_string(i) + " has the unknown state " +
                                    std::to_string(state) + "; it is held unequipped");
            state = ArtifactData::STATE_INACTIVE;
        }
        // A missing entry gets a default: with 5 seeds and 3 levels, artifacts 3 and 4 get level
        // 1.
        lists->powers.push_back(i < powers.size() ? powers[i] : 1);
        lists->states.push_back(state);
        // A missing seed is drawn here, not at the roll, so a save written while the load waits
        // already holds the seed that will be used.
        lists->seeds.push_back(i < seeds.size() ? seeds[i] : ArtifactData::NewSeed());
        lists->versions.push_back(i < createVersions.size() ? createVersions[i] : ArtifactData::CURR_CREATION_VERSION);
        lists->isNew.push_back(i < newArr.size() && newArr[i]);
        lists->locked.push_back(i < lockedArr.size() && lockedArr[i]);
    }
    // Emptied now, so what RollLoaded later finds here are artifacts added during the wait.
    m_artifacts.clear();
    pending_ = std::move(lists);
    // Raising the number makes callbacks of an earlier load return at their next look.
    WaitForRoll(++loadGeneration_);
}

bool ArtifactController::LoadPending() { return pending_ != nullptr; }

void ArtifactController::WaitForRoll(uint64_t generation) {
    // One look per frame while a load waits; a later load or a reset ends the wait.
    engine::MainThreadQueue::Enqueue([generation] {
        if (generation != loadGeneration_) return;
        if (GameBalance::LocalBalancePending() || !SceneController::IsMainScene()) return WaitForRoll(generation);
        // The roll happens one queue entry later, and the number is checked again because a load
        // or a reset may come in between.
        engine::MainThreadQueue::Enqueue([generation] {
            if (generation == loadGeneration_) RollLoaded();
        });
    });
}

void ArtifactController::RollLoaded() {
    // Taken out of pending_ first, so LoadPending is already false when the boosts are refreshed
    // below.
    const std::shared_ptr<SavedLists> lists = std::move(pending_);
    pending_.reset();
    if (!lists) return;
    std::vector<std::shared_ptr<ArtifactData>> loaded;
    loaded.reserve(lists->powers.size());
    for (size_t i = 0; i < lists->powers.size(); ++i) {
        auto a = std::make_shared<ArtifactData>();
        a->SetBasePowerLevel(lists->powers[i]);
        a->currState = lists->states[i];
        a->creationVersion = lists->versions[i];
        a->RollArtifactStats(lists->seeds[i]);
        // Both flags are set after the roll, so the saved values stand whatever the roll does to
        // the object.
        a->isNew = lists->isNew[i];
        a->isLocked = lists->locked[i];
        loaded.push_back(std::move(a));
    }
    // Artifacts handed over while the load waited come after the saved ones.
    loaded.insert(loaded.end(), m_artifacts.begin(), m_artifacts.end());
    // The finished list has to be in place before the two calls below, which read m_artifacts.
    // Unlike Changed, this path does not itself raise OnArtifactChange.
    m_artifacts = std::move(loaded);
    RefreshAffectedStats();
    CheckForNewStatus();
}

void ArtifactController::ResetAll() {
    m_artifacts.clear();
    artifactSlotsUnlocked = 0;
    ResetArtifactSlots();
    pending_.reset();
    // A callback still queued carries the old number and returns without rolling anything.
    ++loadGeneration_;
    hasNewArtifact_ = false;
}

// Goes further than ResetAll: it also drops the event's listeners and the cached prices.
void ArtifactController::ResetForTests() {
    ResetAll();
    OnArtifactChange.Clear();
    ClearArtifactCostCache();
}
