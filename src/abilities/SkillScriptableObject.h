#pragma once
// The design record of one skill (authored in data/skills.json, loaded as "SkillData/<skill>")
// and what follows from it and the player's levels: the composed level, the cap, the parent test,
// the stat curve and its texts. A record holds no level of its own: the base level lives in
// GameData::skillLevels, the tree's transcend level in GameData::skillTreePrestigeLevels.
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/SkillTree.h"
#include "abilities/SkillType.h"
#include "engine/Resources.h"
#include "state/Stat.h"

class SkillScriptableObject : public engine::Asset {
public:
#define TW_SKILL_CONFIG_MEMBERS(X) X(Levelable, 0) X(SingleUnlock, 1)
    TW_NESTED_ENUM(SkillConfig, int32_t, TW_SKILL_CONFIG_MEMBERS)
#define TW_SKILL_REQUIREMENT_CONFIG_MEMBERS(X) \
    X(OneVertical, 0) X(TwoVertical, 1) X(ThreeVertical, 2) X(HorizRight, 3) X(LeftRightUpper, 4)
    TW_NESTED_ENUM(SkillRequirementConfig, int32_t, TW_SKILL_REQUIREMENT_CONFIG_MEMBERS)

    SkillType skillType{};  // the name it is loaded under
    SkillTree skillTree{};
    bool isChild = false;
    std::vector<SkillType> parents;  // the first is named in the requirement text
    SkillRequirementConfig requirementConfg{};
    bool isParent = false;  // runtime
    SkillType child{};      // runtime: the last skill that lists this one as parent
    SkillConfig skillConfig{};
    int32_t baseLevelCap = 1;
    bool isBoostable = false;
    bool isStatModifier = false;
    Stat statType{};
    float baseStatMod = 0;
    std::string statPrefix;
    std::string statSuffix;
    bool hasStatCrossover = false;
    float statCrossoverThreshold = 0;
    float statCrossoverMax = 0;
    bool treePrestigable = false;
    int32_t prestigeLevelBump = 0;
    std::string skillIcon;  // resource path
    int32_t BoostedLevels = 0;  // runtime: from artifacts
    int32_t LegacyLevels = 0;   // runtime: from legacy relics
    bool UIDirty = false;       // runtime

    int32_t UnlockLevel() const;
    // Boost and legacy levels count only once the skill is bought.
    int32_t CurrentLevel() const;
    int32_t CurrentMaxUnlockLevel() const;
    bool isLevelable() const { return skillConfig == SkillConfig::Levelable; }
    bool isLevelableCheck() const { return isLevelable(); }
    bool isSingleUnlock() const { return skillConfig == SkillConfig::SingleUnlock; }
    bool IsMaxLevel() const;
    // Every parent bought (a levelable one up to its cap before transcending).
    bool IsParentReqMet() const;

    // Linear up to the crossover threshold, then approaching the maximum hyperbolically.
    float _statForLevel(int32_t level) const;
    float StatValue() const { return _statForLevel(CurrentLevel()); }
    float NextLevelStatValue() const { return _statForLevel(IsMaxLevel() ? CurrentLevel() : CurrentLevel() + 1); }
    std::string StatValueString() const;
    std::string NextLevelStatValueString() const;

private:
    std::string StatText(float ownValue) const;
};

// The rows of one tree, top row first.
class SkillTreeScriptableObject : public engine::Asset {
public:
    struct SkillTreeRow {
        int32_t RowNumber = 0;
        int32_t RowPointRequirement = 0;  // beyond the previous row's
        const SkillScriptableObject* Left = nullptr;
        const SkillScriptableObject* Middle = nullptr;
        const SkillScriptableObject* Right = nullptr;
    };

    SkillTree skillTree{};
    std::vector<SkillTreeRow> SkillTreeOrganization;
    int32_t TotalSkillTreePoints = 0;  // the points that fill the tree, written by the check

    // The authoring check: no skill twice; counts the points that fill the tree.
    bool ValidateSkillTree();
};
