/*
 * Derives a skill's levels, limits and stat from its record and the GameData arrays, which are
 * read again on each call. Caps and parent tests use the bought level alone, while the stat curve
 * runs on the composed level with its boosts. The tree check reads only the records.
 */
#include "abilities/SkillScriptableObject.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "abilities/SkillController.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "state/GameDataSkills.h"
#include "state/GameDataTypes.h"

namespace {
// A key past the end of the array reads as 0, and so does a negative one, since the cast makes it
// huge.
template <class E>
int32_t EntryOf(const GameData::IntArray& levels, E key) {
    const auto i = static_cast<size_t>(key);
    return i < levels.size() ? levels[i] : 0;
}
} // namespace

int32_t SkillScriptableObject::UnlockLevel() const { return EntryOf(GameData::skillLevels, skillType); }

int32_t SkillScriptableObject::CurrentLevel() const {
    const int32_t base = UnlockLevel();
    return base < 1 ? 0 : base + BoostedLevels + LegacyLevels;
}

// With a base cap of 10, a bump of 5 and tree level 2 the cap is 20. It limits bought levels;
// boosts may go beyond it.
int32_t SkillScriptableObject::CurrentMaxUnlockLevel() const {
    return baseLevelCap + (treePrestigable ? prestigeLevelBump * EntryOf(GameData::skillTreePrestigeLevels, skillTree) : 0);
}

bool SkillScriptableObject::IsMaxLevel() const {
    return isSingleUnlock() ? UnlockLevel() > 0 : UnlockLevel() >= CurrentMaxUnlockLevel();
}

bool SkillScriptableObject::IsParentReqMet() const {
    if (!isChild) return true;
    for (SkillType p : parents) {
        const SkillScriptableObject* parent = SkillController::GetSkillData(p);
        if (!parent) return false;
        // Measured against the base cap, so raising a parent's cap by transcending doesn't lock
        // its children again.
        if (parent->isSingleUnlock() ? parent->UnlockLevel() == 0 : parent->UnlockLevel() < parent->baseLevelCap)
            return false;
    }
    return true;
}

float SkillScriptableObject::_statForLevel(int32_t level) const {
    const float linear = static_cast<float>(level) * baseStatMod;
    if (!hasStatCrossover || !(linear > statCrossoverThreshold)) return linear;
    // Past the threshold c is 1 - 8/w, and w starts at 9. With a modifier of 1, threshold 10 and
    // maximum 30, level 11 gives 10 + 20/9 = 12.22 and level 18 gives 20.
    const int32_t a = std::max(1, level - static_cast<int32_t>(std::floor(statCrossoverThreshold / baseStatMod)));
    const float w = static_cast<float>(a + 8);
    const float c = std::clamp(1.0f / (w * -0.125f) + 1.0f, 0.0f, 1.0f);
    return statCrossoverThreshold + std::min(w * baseStatMod, c * (statCrossoverMax - statCrossoverThreshold));
}

std::string SkillScriptableObject::StatText(float ownValue) const {
    float value = ownValue;
    // The hopper's efficiency reads as one figure with the hopper's own unlock.
    if (skillType == SkillType::HopperEfficiency)
        if (const auto* hopper = SkillController::GetSkillData(SkillType::UnlockHopper)) value += hopper->StatValue();
    return statPrefix + engine::text::FormatNumber(value, "0.##") + statSuffix;
}

std::string SkillScriptableObject::StatValueString() const { return StatText(StatValue()); }
std::string SkillScriptableObject::NextLevelStatValueString() const { return StatText(NextLevelStatValue()); }

bool SkillTreeScriptableObject::ValidateSkillTree() {
    TotalSkillTreePoints = 0;
    std::set<SkillType> seen;
    for (const SkillTreeRow& row : SkillTreeOrganization) {
        for (const SkillScriptableObject* skill : {row.Left, row.Middle, row.Right}) {
            if (!skill) continue;
            // Compares skill types, not pointers. A duplicate stops the check with the total only
            // partly counted.
            if (!seen.insert(skill->skillType).second) {
                engine::Debug::LogError("Found Duped Skill: " + std::string(engine::EnumName(skill->skillType)));
                return false;
            }
            TotalSkillTreePoints += skill->isSingleUnlock() ? 1 : skill->baseLevelCap;
        }
    }
    return true;
}
