/*
 * Loads the goal definitions and preset goal sets from goals.json and serves them by id,
 * difficulty and preset index. The loader parses the text into plain lists inside a
 * TunnelwightGoalDataSO; OnInit then indexes those lists by pointer, which is what the lookups
 * use. Reading is tolerant: a bad goal or preset set is logged and left out while the rest still
 * loads, and an unusable document gives an asset without goals. Each definition prepares its own
 * difficulty table on first use, and goals with custom progress read it from the player's counters
 * in GameData.
 */
#include "progression/GoalDataSO.h"

#include <nlohmann/json.hpp>

#include "bosses/DataMembers.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/MissionGoal.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataTypes.h"

// ---- definitions ----

std::string GoalData::goalTypeName() {
    if (!goalId.empty()) return goalId;
    // The record type is filled in by _Init, so it must run before the name is taken.
    _Init();
    return std::string(engine::EnumName(m_recordType));
}

Record GoalData::recordType() {
    _Init();
    return m_recordType;
}

void GoalData::_Init() {
    // Runs again only when the number of variations no longer matches the table, so variations
    // added after the first use are still picked up. An index already in the table keeps its
    // earlier copy.
    if (_initComplete && m_difficultyData.size() == goalVariations.size()) return;
    for (int32_t p = 0; p < static_cast<int32_t>(goalVariations.size()); ++p) {
        if (m_difficultyData.contains(p)) continue;
        // The key is the position in the list, not the variation's own _difficultyLevel.
        m_difficultyData[p] = goalVariations[static_cast<size_t>(p)];
        m_lowestLevel = std::min(m_lowestLevel, p);
        m_highestLevel = std::max(m_highestLevel, p);
    }
    m_recordType = _recordType;
    _initComplete = true;
}

const GoalDifficultyData* GoalData::GetDifficultyData(int32_t level) {
    _Init();
    // Only the lower end is clamped. With three variations, keyed 0 to 2, level -1 gives the first
    // one while level 3 gives null, so callers must check the result.
    if (level < m_lowestLevel) level = m_lowestLevel;
    const auto it = m_difficultyData.find(level);
    return it == m_difficultyData.end() ? nullptr : &it->second;
}

int32_t GoalData::GetRandomDifficultyIndex() const {
    const auto n = static_cast<int32_t>(goalVariations.size());
    // The upper bound is exclusive: three variations give 0, 1 or 2. Without variations the answer
    // is still 0, for which GetDifficultyData finds nothing.
    return n > 0 ? ResourceManager::rand.Next(0, n) : 0;
}

namespace {

double CountAt(const GameData::IntArray& counts, int32_t index) {
    // An item outside the count list counts nothing rather than reading past it.
    if (index < 0 || static_cast<size_t>(index) >= counts.size()) return 0.0;
    return counts[static_cast<size_t>(index)];
}

} // namespace

// Reads the current value of the player counter that matches the goal type. The item must carry
// the matching flag, otherwise the progress is 0; an item with only IsBiome set counts nothing for
// a BlockBreak goal. Types without a case here fall through to the base class.
double TunnelwightGoalData::GetCustomProgress() const {
    const ItemLocalization& item = itemLocalization;
    switch (goalType) {
    case GoalType::BlockBreak:
        return item.IsBlock ? CountAt(GameData::totalBlocksBroken, engine::EnumToInt(item.blockIndex)) : 0.0;
    case GoalType::BlockCollect:
    case GoalType::FurnaceCrafts:
        return item.IsBlock ? CountAt(GameData::totalBlockInventory, engine::EnumToInt(item.blockIndex)) : 0.0;
    case GoalType::BiomeTimedUnlocked:
        return item.IsBiome ? CountAt(GameData::biomesTimeUnlocked, engine::EnumToInt(item.biome)) : 0.0;
    case GoalType::SpecificChestsOpened:
        return item.IsChest ? CountAt(GameData::chestsOpened, engine::EnumToInt(item.chestSize)) : 0.0;
    case GoalType::EventChestsOpened:
        return item.IsEvent ? CountAt(GameData::eventChestsOpened, engine::EnumToInt(item.specialEvent)) : 0.0;
    }
    return GoalData::GetCustomProgress();
}

// This is the same name that goalTypeName falls back to for a goal with no id of its own.
std::string PresetGoalEntry::enumID() const { return std::string(engine::EnumName(_recordHolder)); }

// ---- the asset ----

GoalDataSO::~GoalDataSO() {
    // A later asset may already have taken over the pointer in OnInit; the check keeps this one's
    // destruction from clearing it.
    if (instance == this) instance = nullptr;
}

void GoalDataSO::OnInit() {
    ScriptableSingleton::OnInit();
    instance = this;
}

std::vector<GoalData*> GoalDataSO::GetRepeatableGoals() {
    std::vector<GoalData*> out;
    for (const auto& [id, def] : m_dataDict)
        if (!def->appearOnce()) out.push_back(def);
    return out;
}

void GoalDataSO::ProcessGoalData(const std::vector<GoalData*>& definitions) {
    for (GoalData* d : definitions) {
        const std::string id = d->goalTypeName();
        // The first definition of an id wins and later duplicates are ignored. Two goals without
        // ids that share a record also share a name, so only the first is kept.
        if (!m_dataDict.contains(id)) m_dataDict[id] = d;
    }
}

void GoalDataSO::ProcessPresetGoals(const std::vector<const PresetGoalEntry*>& set) { m_presetGoals.push_back(set); }

// An index out of range gives nullopt, while a preset set with no entries gives an empty list.
// Each call builds new MissionGoal objects, so callers do not share progress through them.
std::optional<std::vector<std::shared_ptr<MissionGoal>>> GoalDataSO::GetPresetGoals(int32_t presetIndex) const {
    if (presetIndex < 0 || presetIndex >= numPresets()) return std::nullopt;
    std::vector<std::shared_ptr<MissionGoal>> out;
    for (const PresetGoalEntry* e : m_presetGoals[static_cast<size_t>(presetIndex)])
        out.push_back(std::make_shared<MissionGoal>(e->enumID(), e->difficultyIndex(), MissionGoalSource::NoEvent, SpecialEvent::None));
    return out;
}

void GoalDataSO::LogMissing(const std::string& id) { engine::Debug::LogError("Did not have data for goal: " + id); }

// The dictionary and the presets store pointers to elements of goalData and presetGoals. Both
// lists must therefore be complete before this runs and must not grow or be replaced afterwards,
// or the pointers would dangle.
void TunnelwightGoalDataSO::OnInit() {
    GoalDataSO::OnInit();
    std::vector<GoalData*> defs;
    for (TunnelwightGoalData& d : goalData) defs.push_back(&d);
    ProcessGoalData(defs);
    for (const SerializedGoalSet& set : presetGoals) {
        std::vector<const PresetGoalEntry*> entries;
        for (const TunnelwightGoalEntry& e : set.entries) entries.push_back(&e);
        ProcessPresetGoals(entries);
    }
}

std::vector<GoalData*> TunnelwightGoalDataSO::GetRepeatableGoals() { return GoalDataSO::GetRepeatableGoals(); }

// ---- the goals document ----

namespace {

using nlohmann::json;
using bosses::EnumMember;
using bosses::PlainMember;

// The presence of a key sets the flag that GetCustomProgress later tests, so an item may carry
// several flags. A missing item is allowed and leaves them as they were constructed.
ItemLocalization ReadItem(const json& entry, const std::string& where) {
    ItemLocalization item;
    const auto it = entry.find("item");
    if (it == entry.end()) return item;
    if (!it->is_object()) throw std::invalid_argument(where + ".item: not an object");
    const std::string at = where + ".item";
    if (it->contains("block")) item.IsBlock = true, item.blockIndex = EnumMember<BlockIndex>(*it, "block", at);
    if (it->contains("biome")) item.IsBiome = true, item.biome = EnumMember<Biomes>(*it, "biome", at);
    if (it->contains("chest")) item.IsChest = true, item.chestSize = EnumMember<ChestSize>(*it, "chest", at);
    if (it->contains("event")) item.IsEvent = true, item.specialEvent = EnumMember<SpecialEvent>(*it, "event", at);
    return item;
}

TunnelwightGoalData ReadGoal(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw std::invalid_argument(where + ": not an object");
    TunnelwightGoalData d;
    d.goalId = PlainMember<std::string>(entry, "id", where, "");
    d.goalType = EnumMember<GoalType>(entry, "type", where, GoalType::BlockBreak);
    d._recordType = EnumMember<Record>(entry, "record", where);
    d._localizationKey = PlainMember<std::string>(entry, "localizationKey", where, "");
    d._appearOnce = PlainMember<bool>(entry, "appearOnce", where, false);
    d._weight = static_cast<float>(PlainMember<double>(entry, "weight", where, 1.0));
    d.progressShouldAccumulate = PlainMember<bool>(entry, "accumulate", where, true);
    d.useCustomProgress = PlainMember<bool>(entry, "customProgress", where, false);
    d.itemLocalization = ReadItem(entry, where);
    const auto vars = entry.find("variations");
    // Rejecting a goal without variations here means a loaded goal has at least index 0 to look
    // up.
    if (vars == entry.end() || !vars->is_array() || vars->empty())
        throw std::invalid_argument(where + ".variations: a goal needs at least one variation");
    for (size_t i = 0; i < vars->size(); ++i) {
        const std::string at = where + ".variations[" + std::to_string(i) + "]";
        const json& v = (*vars)[i];
        if (!v.is_object()) throw std::invalid_argument(at + ": not an object");
        GoalDifficultyData g;
        // An omitted level takes the position in the list, so the second variation gets 1.
        g._difficultyLevel = PlainMember<int32_t>(v, "level", at, static_cast<int32_t>(i));
        g._amountRequired = PlainMember<int32_t>(v, "amount", at, 5);
        g._rewardAmount = PlainMember<int32_t>(v, "reward", at, 5);
        g._rewardType = PlainMember<std::string>(v, "rewardType", at, "");
        d.goalVariations.push_back(g);
    }
    return d;
}

} // namespace

// Returns an asset in every failure case handled here, so the caller gets an empty list of goals
// instead of null.
std::shared_ptr<TunnelwightGoalDataSO> TunnelwightGoalDataSO::ReadDocument(const std::string& text, const std::string& source) {
    auto asset = std::make_shared<TunnelwightGoalDataSO>();
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        engine::Debug::LogError(source + " is not valid JSON (" + e.what() + "); no goal has data");
        return asset;
    }
    const auto goals = doc.is_object() ? doc.find("goals") : doc.end();
    if (!doc.is_object() || goals == doc.end() || !goals->is_array()) {
        engine::Debug::LogError(source + ": no \"goals\" list; no goal has data");
        return asset;
    }
    for (size_t i = 0; i < goals->size(); ++i) {
        const std::string where = source + ": goals[" + std::to_string(i) + "]";
        try {
            // The goal is added only once ReadGoal has returned, so a half-read one does not enter
            // the list. The handler takes std::exception because the JSON library's own errors
            // derive from it, as does invalid_argument.
            asset->goalData.push_back(ReadGoal((*goals)[i], where));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(e.what()) + "; that goal is left out");
        }
    }
    const auto presets = doc.find("presets");
    // Presets are optional: a missing or wrongly typed list is passed over without a log line.
    if (presets != doc.end() && presets->is_array()) {
        for (size_t s = 0; s < presets->size(); ++s) {
            const std::string where = source + ": presets[" + std::to_string(s) + "]";
            try {
                const json& set = (*presets)[s];
                if (!set.is_array()) throw std::invalid_argument(where + ": not a list");
                SerializedGoalSet out;
                for (size_t e = 0; e < set.size(); ++e) {
                    const std::string at = where + "[" + std::to_string(e) + "]";
                    TunnelwightGoalEntry entry;
                    entry._recordHolder = EnumMember<Record>(set[e], "record", at);
                    entry._difficultyIndex = PlainMember<int32_t>(set[e], "difficulty", at, 0);
                    entry.targetGoalId = PlainMember<std::string>(set[e], "goal", at, "");
                    out.entries.push_back(entry);
                }
                // Reached only when every entry was read, so one bad entry drops its whole set.
                // The sets after it move down: if presets[0] is bad, presets[1] is found at preset
                // index 0.
                asset->presetGoals.push_back(std::move(out));
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string(e.what()) + "; that preset set is left out");
            }
        }
    }
    return asset;
}

void TunnelwightGoalDataSO::RegisterResources() {
    engine::Resources::RegisterLoader(AssetPath(), [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        // Only the exact asset path is served; anything following it gives null.
        if (!rest.empty()) return nullptr;
        const std::string path = engine::Application::DataPath() + "/goals.json";
        // The file is read when the loader is called, not at registration. If it cannot be read,
        // the result is an empty asset, the same as for invalid JSON.
        const std::optional<std::string> text = engine::AtomicFile::Read(path);
        if (!text) {
            engine::Debug::LogError("cannot read " + path + "; no goal has data");
            return std::make_shared<TunnelwightGoalDataSO>();
        }
        return ReadDocument(*text, path);
    });
}
