#pragma once
// The prestige level, the picks price of each level, the requirements and the prestige event. The
// prestige panel (UIPrestigeTab) starts a prestige; the level is what the gear limits and the
// pickaxes read.
#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "progression/PrestigeLevel.h"

// Level is PrestigeLevel's (progression/PrestigeLevel.h).
class PrestigeController : public PrestigeLevel {
public:
    // The highest prestige level; a pickaxe can reach one level more.
    static constexpr int32_t MaxLevel = 1500;
    // The ender pearls each prestige gives.
    static constexpr int32_t EnderPearlsPerPrestige = 3;
    // The picks the next prestige costs, and that price as the picks counter writes it.
    static inline double CurrentPrestigeCost = 0;
    static inline std::string CurrentPrestigeCostText{};
    // Sets the level and its lifetime record, and prices the next level.
    static void SetPrestigeLevel(int32_t level);
    // Prices level + 1 again (a new balance may have changed it).
    static void UpdatePrestigeCost();
    // One progress number for analytics: the top biome unlocked, each prestige counting as
    // thirteen biomes.
    static std::string GetLevelForAnalytics();
    // Pays the next level's picks, raises the level and resets the player state for the new run;
    // false (nothing changes) at the highest level or when the picks are short.
    static bool ExecutePrestige();
    // The spendable blocks a new run keeps: every kind not cleared on prestige, and the seasonal
    // and mythical kinds even when marked to be cleared.
    static void BlockArrayReset();
    // The text keys of the requirements, in the order they are checked.
    static constexpr const char* reasonKey_MaxLevel = "UI_MENUS/PRESTIGE_REQUIREMENTS_MAX_LEVEL";
    static constexpr const char* reasonKey_ReachEnd = "UI_MENUS/PRESTIGE_REQUIREMENTS_REACH_THE_END";
    static constexpr const char* reasonKey_EnterEnd = "UI_MENUS/PRESTIGE_REQUIREMENTS_ENTER_THE_END";
    static constexpr const char* reasonKey_UnlockPick = "UI_MENUS/PRESTIGE_REQUIREMENTS_UNLOCK_PICKAXE";
    static constexpr const char* reasonKey_UpgradePick = "UI_MENUS/PRESTIGE_REQUIREMENTS_UPGRADE_PICKAXE";
    // Raised after a prestige has raised the level and reset the data.
    static inline engine::Event<> PrestigeEvent{};

    // Below the highest level, The End unlocked and entered, and the Endstone pickaxe owned at a
    // level above the prestige level. The picks are not part of it. The key names the first
    // requirement that fails ("" when all hold).
    static bool CanPrestige(std::string& reasonKey);
    static bool CanPrestige();
    // Whether prestige is shown at all: below the highest level, and past the first prestige or with
    // the Nether unlocked.
    static bool ShowPrestige();
    // The picks a prestige to that level costs: its picks-per-second reference times the balance's
    // seconds of income.
    static double GetPrestigeCost(int32_t prestigeLevel);
};
