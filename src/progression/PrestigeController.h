#pragma once
// The prestige level, the picks price of each level and the prestige event. Not built yet (a
// stand-in): prestige itself (requirements, the reset) is missing, so it is never possible unless
// something says its requirements hold; the level is what the gear limits and the pickaxes read.
#include <cstdint>

#include "engine/Delegate.h"

class PrestigeController {
public:
    static inline int32_t Level = 0;
    // The highest prestige level; a pickaxe can reach one level more.
    static constexpr int32_t MaxLevel = 1500;
    // The ender pearls each prestige gives.
    static constexpr int32_t EnderPearlsPerPrestige = 3;
    // Sets the level and its lifetime record.
    static void SetPrestigeLevel(int32_t level);
    // Pays the next level's picks, raises the level and resets the player state for the new run;
    // false (nothing changes) at the highest level or when the picks are short.
    static bool ExecutePrestige();
    // The spendable blocks a new run keeps: every kind not cleared on prestige, and the seasonal
    // and mythical kinds even when marked to be cleared.
    static void BlockArrayReset();
    // Whether every prestige requirement holds, as the prestige rules will decide.
    static inline bool requirementsMet = false;
    // Raised after a prestige has raised the level and reset the data.
    static inline engine::Event<> PrestigeEvent{};

    static bool CanPrestige();
    // The picks a prestige to that level costs: its picks-per-second reference times the balance's
    // seconds of income.
    static double GetPrestigeCost(int32_t prestigeLevel);
};
