/*
 * Loads the skill records and trees, sells skill points for picks, spends them on levels and turns
 * levels into stats and unlocks. Levels and point counts live in GameData; records and trees live
 * in one static Loaded, filled by the first lookup. A level change goes through SkillLevelUpdated,
 * which raises SkillLevelChanged; RefreshSkillEffect listens there and applies the effect.
 * InitSkillControllerData makes that subscription, so it has to run before level changes can take
 * effect.
 */
#include "abilities/SkillController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "abilities/AbilityController.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "items/FurnaceController.h"
#include "progression/Achievements.h"
#include "progression/PrestigeController.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "state/StatController.h"
#include "tutorials/TutorialController.h"
#include "ui/UIPickCount.h"

using json = nlohmann::json;

// Also raised when a boost changes or everything is refreshed, so a listener cannot take it as
// proof that the level itself moved.
engine::Event<SkillType> SkillController::SkillLevelChanged;
engine::Event<> SkillController::SkillPointsChanged;

namespace {
using SkillRecord = SkillScriptableObject;

// Loading has two stages: read means the text was parsed into authored and treeDocs, done means
// the working copies and trees were built from them.
struct Loaded {
    bool read = false;  // the file was read (or found missing)
    bool done = false;  // the records were loaded by path
    std::map<SkillType, std::shared_ptr<SkillRecord>> authored;  // as read, behind "SkillData/"
    std::map<SkillType, std::shared_ptr<SkillRecord>> skills;    // as loaded by path, with runtime fields
    std::map<SkillTree, std::shared_ptr<SkillTreeScriptableObject>> trees;
    std::vector<nlohmann::json> treeDocs;
};
// A function-local static is built on first call, so it is ready whatever the order in which other
// statics are initialised.
Loaded& L() {
    static Loaded l;
    return l;
}

void LogError(const std::string& what) { engine::Debug::LogError("Skill data: " + what); }

// A missing key, a value that is not a string and an unknown name all return false and leave out
// as it was. Callers that ignore the result thereby keep the field's default.
template <class E>
bool ReadEnum(const json& entry, const char* key, E& out) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) return false;
    const auto v = engine::EnumParse<E>(it->get<std::string>());
    if (v) out = *v;
    return v.has_value();
}

// A missing or null key keeps the default. A value of the wrong type throws, and ReadSkill turns
// that into an error for the one record.
template <class T>
void ReadValue(const json& entry, const char* key, T& out) {
    const auto it = entry.find(key);
    if (it != entry.end() && !it->is_null()) out = it->get<T>();
}

// Returns null on failure with the reason in error; the return statements use the comma operator
// to set the text and yield nullptr at once.
std::shared_ptr<SkillRecord> ReadSkill(const json& e, std::string& error) {
    auto r = std::make_shared<SkillRecord>();
    if (!e.is_object() || !ReadEnum(e, "SkillType", r->skillType)) return error = "a record has no known SkillType", nullptr;
    const std::string name(engine::EnumName(r->skillType));
    r->name = name;
    try {
        if (!ReadEnum(e, "SkillTree", r->skillTree)) return error = name + " has no known SkillTree", nullptr;
        if (!ReadEnum(e, "skillConfig", r->skillConfig)) return error = name + " has no known skillConfig", nullptr;
        // The result is ignored because this key is optional, unlike SkillTree and skillConfig
        // above.
        ReadEnum(e, "requirementConfg", r->requirementConfg);
        ReadValue(e, "isChild", r->isChild);
        for (const json& p : e.value("parents", json::array())) {
            const auto parent = p.is_string() ? engine::EnumParse<SkillType>(p.get<std::string>()) : std::nullopt;
            if (!parent) return error = name + " names an unknown parent", nullptr;
            r->parents.push_back(*parent);
        }
        if (r->isChild && r->parents.empty()) return error = name + " is a child without parents", nullptr;
        ReadValue(e, "baseLevelCap", r->baseLevelCap);
        ReadValue(e, "isBoostable", r->isBoostable);
        ReadValue(e, "isStatModifier", r->isStatModifier);
        // statType is demanded only of stat modifiers, since RefreshSkillEffect reads it for no
        // other record.
        if (r->isStatModifier && !ReadEnum(e, "statType", r->statType)) return error = name + " has no known statType", nullptr;
        ReadValue(e, "baseStatMod", r->baseStatMod);
        ReadValue(e, "statPrefix", r->statPrefix);
        ReadValue(e, "statSuffix", r->statSuffix);
        ReadValue(e, "hasStatCrossover", r->hasStatCrossover);
        ReadValue(e, "statCrossoverThreshold", r->statCrossoverThreshold);
        ReadValue(e, "statCrossoverMax", r->statCrossoverMax);
        ReadValue(e, "treePrestigable", r->treePrestigable);
        ReadValue(e, "prestigeLevelBump", r->prestigeLevelBump);
        ReadValue(e, "skillIcon", r->skillIcon);
    } catch (const json::exception& ex) {
        return error = name + " has a field of the wrong type (" + ex.what() + ")", nullptr;
    }
    // A zero or negative baseStatMod is refused here only when the record has a crossover.
    if (r->hasStatCrossover && !(r->baseStatMod > 0)) return error = name + " bends its curve without a step", nullptr;
    return r;
}

// The rows hold raw pointers to records owned by Loaded, so the skills must be loaded before the
// trees and both have to be replaced together.
std::shared_ptr<SkillTreeScriptableObject> BuildTree(const json& doc) {
    auto tree = std::make_shared<SkillTreeScriptableObject>();
    if (!doc.is_object() || !ReadEnum(doc, "SkillTree", tree->skillTree)) {
        LogError("a tree has no known SkillTree; it is skipped");
        return nullptr;
    }
    // An absent cell is a legal gap and gives null silently; a name without a record gives null
    // too, but is logged.
    auto cell = [&](const json& row, const char* key) -> const SkillRecord* {
        const auto it = row.find(key);
        if (it == row.end() || !it->is_string()) return nullptr;
        const auto skill = engine::EnumParse<SkillType>(it->get<std::string>());
        const SkillRecord* r = skill ? SkillController::GetSkillData(*skill) : nullptr;
        if (!r) LogError(std::string(engine::EnumName(tree->skillTree)) + " names a skill without a record: " + it->get<std::string>());
        return r;
    };
    for (const json& row : doc.value("SkillTreeOrganization", json::array())) {
        SkillTreeScriptableObject::SkillTreeRow r;
        r.RowNumber = row.value("RowNumber", 0);
        r.RowPointRequirement = row.value("RowPointRequirement", 0);
        r.Left = cell(row, "Left");
        r.Middle = cell(row, "Middle");
        r.Right = cell(row, "Right");
        tree->SkillTreeOrganization.push_back(r);
    }
    // A failed check is only logged; the tree is still returned and used.
    if (!tree->ValidateSkillTree()) LogError(std::string(engine::EnumName(tree->skillTree)) + " fails its check");
    return tree;
}

void EnsureLoaded() {
    Loaded& l = L();
    if (l.done) return;
    // This has to come before done is set, because registering replaces the whole Loaded and would
    // clear the flag again.
    if (!l.read) SkillController::RegisterResources();
    // Set before the work, not after it: BuildTree calls GetSkillData, which comes back into this
    // function and would otherwise recurse without end.
    l.done = true;
    for (SkillType type : engine::EnumValues<SkillType>()) {
        auto asset = engine::Resources::Load<SkillRecord>(SkillController::kDataPathPrefix + std::string(engine::EnumName(type)));
        if (!asset) {
            LogError(std::string(engine::EnumName(type)) + " has no record; its lookups fail");
            continue;
        }
        l.skills.emplace(type, std::make_shared<SkillRecord>(*asset));  // runtime fields of our own
    }
    // Records name only their parents, so the links from parent to child are derived here. A
    // parent with several children keeps the last one in SkillType order.
    for (auto& [type, r] : l.skills)
        if (r->isChild)
            for (SkillType p : r->parents)
                if (auto it = l.skills.find(p); it != l.skills.end()) {
                    it->second->isParent = true;
                    it->second->child = type;
                }
    // A second tree of the same type replaces the first, whereas for duplicate skills the first
    // record holds.
    for (const json& doc : l.treeDocs)
        if (auto tree = BuildTree(doc)) l.trees[tree->skillTree] = tree;
}

// Grows a list that is too short, filling with zeros, so a save with fewer skills still works. The
// reference points into that vector and must not be kept across a resize.
int32_t& Level(SkillType skill) {
    auto& levels = GameData::skillLevels;
    const auto i = static_cast<size_t>(skill);
    if (levels.size() <= i) levels.resize(engine::EnumCount<SkillType>(), 0);
    return levels[i];
}

void LogSkillPointEvent(AnalyticsParams params) { Analytics::LogEvent("SkillPointEvent", params); }
} // namespace

// Drops everything loaded before, so record and tree pointers handed out earlier are no longer
// valid. A bad record is skipped and the rest are kept; the result is true only if nothing was
// skipped and the text parsed.
bool SkillController::RegisterResourcesFromText(const std::string& text, const std::string& source) {
    Loaded& l = L();
    l = Loaded{};
    bool clean = true;
    try {
        const json doc = json::parse(text);
        for (const json& e : doc.value("skills", json::array())) {
            std::string error;
            auto r = ReadSkill(e, error);
            if (!r) {
                LogError(source + ": " + error + "; the record is skipped");
                clean = false;
            } else if (!l.authored.emplace(r->skillType, r).second) {
                LogError(source + ": " + r->name + " is defined twice; the first record holds");
                clean = false;
            }
        }
        for (const json& t : doc.value("trees", json::array())) l.treeDocs.push_back(t);
    } catch (const json::exception& e) {
        LogError(source + " is not valid JSON (" + e.what() + "); no skill has a record");
        clean = false;
    }
    // Set even after a parse error, so that EnsureLoaded does not read the file again.
    l.read = true;
    // The loader looks into L() at the time of the load rather than capturing the records, so it
    // follows a later registration. It hands out the authored record itself, which is why
    // EnsureLoaded copies it.
    engine::Resources::RegisterLoader(kDataPathPrefix, [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        const auto skill = engine::EnumParse<SkillType>(rest);
        if (!skill) return nullptr;
        const auto& authored = L().authored;
        const auto it = authored.find(*skill);
        return it == authored.end() ? nullptr : it->second;
    });
    return clean;
}

bool SkillController::RegisterResources() {
    // A new player's first run maps no save, so only the load's end prices the first point.
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(&RefreshSkillPointCost));
    // Removed just before, so registering again leaves one subscription.
    SaveSystem::LoadCompletedEvent.Add(engine::Action(&RefreshSkillPointCost));
    const std::string path = engine::Application::DataPath() + "/skills.json";
    const std::optional<std::string> text = engine::AtomicFile::Read(path);
    if (!text) {
        LogError("cannot read " + path + "; no skill has a record");
        // Registering an empty document still installs the loader and sets read, so later lookups
        // simply find no record.
        RegisterResourcesFromText("{}", path);
        return false;
    }
    return RegisterResourcesFromText(*text, path);
}

const std::map<SkillType, std::shared_ptr<SkillScriptableObject>>& SkillController::Skills() {
    EnsureLoaded();
    return L().skills;
}

const std::map<SkillTree, std::shared_ptr<SkillTreeScriptableObject>>& SkillController::Trees() {
    EnsureLoaded();
    return L().trees;
}

// The pointer stays owned by Loaded; null means the skill has no usable record, and callers have
// to test for it.
SkillScriptableObject* SkillController::GetSkillData(SkillType skill) {
    const auto& skills = Skills();
    const auto it = skills.find(skill);
    return it == skills.end() ? nullptr : it->second.get();
}

// ---- points ----

void SkillController::RefreshSkillPointCost() {
    const GameBalance& b = *GameBalance::gameBalance;
    // The base is raised to at least 1, which keeps zero and negative numbers out of the power.
    auto power = [](int32_t base, double exp) { return std::pow(static_cast<double>(std::max(1, base)), exp); };
    // Computed once and cached, so a later change of the balance values does not reach it until
    // ResetForTests clears it.
    if (!LateGameCrossoverCalc) {
        const double a = power(b.LateGameCrossover + b.MidOffset, b.MidExp);
        const double c = power(b.LateGameCrossover + b.LateOffset, b.LateExp);
        // The price at the crossover is the midpoint of the two curves, to soften the step between
        // them: 100 and 140 give 120.
        LateGameCrossoverCalc = a + (std::max(a, c) - std::min(a, c)) * 0.5;
    }
    const int32_t n = GameData::skillPointsEarned;
    double price;
    // The curve is chosen by the points ever bought, not by those pending. With crossovers at 10
    // and 50, for instance, 1 to 9 use the early curve, 10 to 49 the middle one, 50 the midpoint
    // and 51 onwards the late one.
    if (n == 0) price = 100;
    else if (n < b.EarlyGameCrossover) price = b.EarlyScalar * std::pow(static_cast<double>(n + b.EarlyOffset), b.EarlyExp);
    else if (n < b.LateGameCrossover) price = power(n + b.MidOffset, b.MidExp);
    else if (n == b.LateGameCrossover) price = *LateGameCrossoverCalc;
    else price = power(n + b.LateOffset, b.LateExp);
    NextSkillPointCost = price;
    NextSkillPointCostString = UIPickCount::CreatePicksString(price);
}

bool SkillController::IsActive() { return TutorialController::SkillTreeEnabled(); }

// The tutorial gate is tested here, while PurchaseSkillPoint itself compares only the price.
bool SkillController::CanPurchaseSkillPoint() { return IsActive() && NextSkillPointCost <= GameData::currentPicks; }

bool SkillController::PurchaseSkillPoint() {
    if (NextSkillPointCost > GameData::currentPicks) return false;
    // Paying comes before RefreshSkillPointCost, which overwrites the cost, and the earned count
    // must rise before it too, as the next price is derived from that count.
    GameData::SpendPicks(NextSkillPointCost);
    ++GameData::skillPointsEarned;
    ++GameData::skillPointsPending;
    RefreshSkillPointCost();
    SkillPointsChanged.Invoke();
    LogSkillPointEvent({{"content", std::string("Earned")}, {"value", GameData::skillPointsEarned}});
    return true;
}

bool SkillController::SpendPointOnSkill(SkillType skill) {
    const SkillRecord* r = GetSkillData(skill);
    if (!r) return false;
    // A single unlock can be bought once; other skills need only a pending point at this stage.
    if ((Level(skill) != 0 && r->isSingleUnlock()) || GameData::skillPointsPending <= 0) return false;
    // Both counts are final before any event goes out, so listeners see the point as spent.
    --GameData::skillPointsPending;
    const int32_t level = ++Level(skill);
    SkillLevelUpdated(skill);
    SkillPointsChanged.Invoke();
    if (skill == SkillType::AddAbilitySlot) Achievements::GetAchievement(Achievements::AcIds::InfinityScrollUnlock, false);
    // The value sent is the total spent so far: 12 earned with 3 pending gives 9.
    LogSkillPointEvent({{"content", std::string("Spend")},
                        {"type", std::string(engine::EnumName(skill))},
                        {"value", GameData::skillPointsEarned - GameData::skillPointsPending},
                        {"extra", level}});
    return true;
}

void SkillController::ResetSkillPoints() {
    FurnaceController::CancelOps();
    // Only the points that were bought come back: UnlockHopper is held at level 1 for free, so the
    // sum of the levels is normally above the spent points.
    int32_t refund = 0;
    for (SkillType skill : engine::EnumValues<SkillType>()) refund += Level(skill);
    // With 7 earned, 2 pending and levels adding up to 6 because of the free hopper, 5 were spent,
    // so 5 come back and pending is 7 again.
    const int32_t spent = GameData::skillPointsEarned - GameData::skillPointsPending;
    if (refund != spent) refund = spent;
    for (SkillType skill : engine::EnumValues<SkillType>()) {
        if (Level(skill) <= 0) continue;
        Level(skill) = 0;
        if (SkillRecord* r = GetSkillData(skill)) r->UIDirty = true;
    }
    GameData::skillPointsPending += refund;
    RefreshSkillPointCost();
    // Clearing the levels undoes no effect by itself; this pass applies the new zero levels to
    // stats and unlocks and puts UnlockHopper back to 1.
    FullSkillRefresh();
    SkillPointsChanged.Invoke();
    GameData::updatePPS();
}

void SkillController::ForceSkillUpgrade(SkillType skill, int32_t level) {
    // Only ever raises the level and costs no point. The update below runs even when the level was
    // already high enough, which reapplies the effect.
    if (Level(skill) < level) Level(skill) = level;
    SkillLevelUpdated(skill);
}

// ---- effects ----

void SkillController::InitSkillControllerData() {
    RefreshSkillPointCost();
    // Subscribed before FullSkillRefresh, which works through this event; removing first keeps a
    // repeated call from applying effects twice.
    SkillLevelChanged.Remove(engine::Delegate<void(SkillType)>(&RefreshSkillEffect));
    SkillLevelChanged.Add(engine::Delegate<void(SkillType)>(&RefreshSkillEffect));
    FullSkillRefresh();
}

void SkillController::FullSkillRefresh() {
    // Raised ahead of the loop, so that the loop already announces the hopper at level 1.
    if (Level(SkillType::UnlockHopper) < 1) HandleSingleUnlock(SkillType::UnlockHopper);
    for (const auto& [skill, record] : Skills()) SkillLevelUpdated(skill);
    SetupLegacyBoosts();
}

// Listeners run first and the record is marked for redrawing afterwards. The event is raised even
// for a skill without a record.
void SkillController::SkillLevelUpdated(SkillType skill) {
    SkillLevelChanged.Invoke(skill);
    if (SkillRecord* r = GetSkillData(skill)) r->UIDirty = true;
}

void SkillController::RefreshSkillEffect(SkillType skill) {
    const SkillRecord* r = GetSkillData(skill);
    if (!r) return;
    // Sends the skill's current value under the skill as its source, not the difference from the
    // last one.
    if (r->isStatModifier) StatController::UpdatePlayerStat(r->statType, skill, r->StatValue());
    if (r->isSingleUnlock()) HandleSingleUnlock(skill);
}

// Flags and the slot are worked out from the level, so the same call also takes an unlock away
// after a reset. The hopper is the exception: it is forced to level 1 and stays unlocked.
void SkillController::HandleSingleUnlock(SkillType skill) {
    switch (skill) {
    case SkillType::UnlockHopper:
        Level(skill) = 1;
        GameData::hopperUnlocked = true;
        break;
    case SkillType::UnlockFurnace: GameData::furnaceUnlocked = IsSkillUnlocked(skill); break;
    case SkillType::AddAbilitySlot:
        if (IsSkillUnlocked(skill)) AbilityController::AddAbilitySlot(AbilityController::OriginSlot::SkillTree, true);
        else AbilityController::RemoveAbilitySlot(AbilityController::OriginSlot::SkillTree, true);
        break;
    case SkillType::UnlockCrit: GameData::critUnlocked = IsSkillUnlocked(skill); break;
    default: break;
    }
}

void SkillController::SetupLegacyBoosts() {
    // Entries pair with legacyRelicLevels by position, so this order must not change: relic levels
    // of {0, 3} skip BlockAdder and give PickaxePowerDuration 3 legacy levels.
    static constexpr SkillType kRelicSkills[] = {SkillType::BlockAdder, SkillType::PickaxePowerDuration,
                                                 SkillType::PickaxePowerCooldown, SkillType::HopperEfficiency};
    const auto& relics = GameData::legacyRelicLevels;
    for (size_t i = 0; i < relics.size() && i < std::size(kRelicSkills); ++i) {
        if (relics[i] <= 0) continue;
        if (SkillRecord* r = GetSkillData(kRelicSkills[i])) r->LegacyLevels = relics[i];
        SkillLevelChanged.Invoke(kRelicSkills[i]);
    }
}

// Replaces the boost instead of adding to it. Without the event the new value is stored, but the
// player's stat stays as it was until the skill's next SkillLevelChanged.
void SkillController::ModifySkillBoost(SkillType skill, int32_t newBoostLevels, bool p_doFireEvent) {
    SkillRecord* r = GetSkillData(skill);
    if (!r || !r->isBoostable) return;
    r->BoostedLevels = newBoostLevels;
    if (p_doFireEvent) SkillLevelChanged.Invoke(skill);
}

// ---- questions ----

bool SkillController::IsSkillUnlocked(SkillType skill) { return GetSkillLevel(skill) > 0; }

bool SkillController::IsSkillLevelable(SkillType skill) {
    const SkillRecord* r = GetSkillData(skill);
    return r && r->isLevelable();
}

bool SkillController::IsSkillBoostable(SkillType skill) {
    const SkillRecord* r = GetSkillData(skill);
    return r && r->isBoostable;
}

// Counts only levels held in GameData; boosted and legacy levels sit in the record and are not
// included, so a boost alone never unlocks a skill.
int32_t SkillController::GetSkillLevel(SkillType skill) { return Level(skill); }

int32_t SkillController::TranscendCostForTree(SkillTree tree) {
    const GameBalance& b = *GameBalance::gameBalance;
    const auto i = static_cast<size_t>(tree);
    // A tree beyond the end of the saved list counts as level 0. With a scalar of 0.5, level 5
    // gives 2 and level 0 is lifted to 1; the cap is applied last.
    const int32_t level = i < GameData::skillTreePrestigeLevels.size() ? GameData::skillTreePrestigeLevels[i] : 0;
    return std::min(std::max(1, static_cast<int32_t>(std::floor(static_cast<float>(level) * b.SkillTranscendScalar))),
                    b.SkillTranscendCostCap);
}

bool SkillController::TreeIsTranscendable(SkillTree tree) {
    const auto i = static_cast<size_t>(tree);
    const int32_t level = i < GameData::skillTreePrestigeLevels.size() ? GameData::skillTreePrestigeLevels[i] : 0;
    // A tree may trail the player's prestige level but not pass it: at prestige 3 a tree at level
    // 2 qualifies and one at 3 does not.
    return level < PrestigeController::Level;
}

void SkillController::ResetForTests() {
    NextSkillPointCost = 0;
    NextSkillPointCostString.clear();
    LateGameCrossoverCalc.reset();
    // Clearing drops the effect listener as well, so InitSkillControllerData must run again before
    // levels change any stat.
    SkillLevelChanged.Clear();
    SkillPointsChanged.Clear();
    L() = Loaded{};
}
