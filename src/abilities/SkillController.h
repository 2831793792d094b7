#pragma once
// The skill trees at run time: the 40 skill records, the price of the next skill point, buying and
// spending points, the refund of a reset, and the skills' stat modifiers and unlock flags. The
// points and levels live in GameData. Class-level, so the load that follows a save finds it.
// Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "abilities/SkillScriptableObject.h"
#include "abilities/SkillTree.h"
#include "abilities/SkillType.h"
#include "engine/Delegate.h"

class SkillController {
public:
    static inline const std::string kDataPathPrefix = "SkillData/";

    static inline double NextSkillPointCost = 0;
    static inline std::string NextSkillPointCostString;
    // The price at exactly LateGameCrossover points, fixed at the first refresh.
    static inline std::optional<double> LateGameCrossoverCalc;
    static engine::Event<SkillType> SkillLevelChanged;
    static engine::Event<> SkillPointsChanged;

    // Reads data/skills.json and registers "SkillData/<skill>"; a bad or missing record is a
    // logged error and its skill's lookups fail. Also prices the next point after every load.
    static bool RegisterResources();
    static bool RegisterResourcesFromText(const std::string& json, const std::string& source);
    // The records by skill, loaded on first use, with the parent links filled in.
    static const std::map<SkillType, std::shared_ptr<SkillScriptableObject>>& Skills();
    // The three trees as authored, each row's cells pointing at the loaded records.
    static const std::map<SkillTree, std::shared_ptr<SkillTreeScriptableObject>>& Trees();

    // After a load: the price, the listener, the full refresh.
    static void InitSkillControllerData();
    static void FullSkillRefresh();
    static void RefreshSkillPointCost();
    static bool PurchaseSkillPoint();
    static bool CanPurchaseSkillPoint();
    static bool IsActive();
    static bool SpendPointOnSkill(SkillType skill);
    static void ResetSkillPoints();
    static void ForceSkillUpgrade(SkillType skill, int32_t level);
    static void ForceSkillPointsUIUpdate() { SkillPointsChanged.Invoke(); }

    static bool IsSkillUnlocked(SkillType skill);
    static bool IsSkillLevelable(SkillType skill);
    static bool IsSkillBoostable(SkillType skill);
    static int32_t GetSkillLevel(SkillType skill);
    static SkillScriptableObject* GetSkillData(SkillType skill);

    static void ModifySkillBoost(SkillType skill, int32_t newBoostLevels, bool p_doFireEvent);
    static void SkillLevelUpdated(SkillType skill);
    static void RefreshSkillEffect(SkillType skill);
    static void HandleSingleUnlock(SkillType skill);
    static void SetupLegacyBoosts();

    // In ender pearls.
    static int32_t TranscendCostForTree(SkillTree tree);
    static bool TreeIsTranscendable(SkillTree tree);

    static void ResetForTests();
};
