#pragma once
// The cached worth of one hit: block damage and picks of a tap, a swing, a critical hit, a hit
// while the pickaxe power runs and a laser hit, with their texts, and the critical-hit chance.
// UpdateCurrentStats recomputes them whenever the pickaxe, a damage stat or the income changes,
// so a hit only picks cached values and rolls for a critical. Declared with the player state,
// where every hit finds it; defined by the pickaxes (pickaxes/Damage.cpp), whose blueprints it
// reads.
#include <string>

#include "engine/Delegate.h"

class Damage {
public:
    static constexpr double TRUE_SWING_PICK_MULTIPLIER = 2.0;
    static constexpr double TRUE_SWING_DAM_MULTIPLIER = 1.5;
    static constexpr double BASE_TAP_PERCENT_VALUE = 0.4;
    static constexpr const char* numFormat = "0";  // a whole number, halves away from zero

    static inline double currentCritChance = 0.0;
    static double currentBlockDamage;  // the Wood pickaxe's base damage until the first update
    static inline double currentBlockDamageCrit = 0.0;
    static inline double currentBlockDamageTrueSwing = 0.0;
    static inline double currentBlockDamageTrueSwingCrit = 0.0;
    static inline double currentPickHit = 1.0;
    static inline double currentPickHitCrit = 0.0;
    static inline double currentPickHitFire = 0.0;
    static inline double currentPickHitFireCrit = 0.0;
    static inline double currentPickHitSpecial = 0.0;
    static inline double currentPickHitTrueSwing = 0.0;
    static inline double currentPickHitTrueSwingCrit = 0.0;
    static inline std::string pickHitStr, pickHitCritStr, pickHitFireStr, pickHitFireCritStr, pickHitSpecialStr,
        pickHitTrueSwingStr, pickHitTrueSwingCritStr;

    // Raised on every critical tap or swing.
    static inline engine::Event<> CriticalHitEvent{};

    static void UpdateCurrentStats();
    // The tap's block damage, picks and picks text; returns whether the hit is critical.
    static bool GetTapHitStats(double& blockDam, double& picks, std::string& pickString);
    static bool GetSwingStats(double& blockDam, double& picks, std::string& pickString);
    static bool IsCritHit();

    // Back to the values of first use, no subscribers.
    static void ResetForTests();
};
