#pragma once
// The level price curve: a base price raised level by level along the balance's logistic curve
// when prestige bumping is on, at least 1 more per level above the first. The curve's value per
// level is computed once and kept until the next balance is installed (ClearData). Main thread.
#include <cstdint>
#include <map>

class ItemCostTiers {
public:
    static inline std::map<int32_t, float> CurveCompute{};

    static int32_t ScaledCostForItem(int32_t normalCost, int32_t level, bool prestigeBumping);
    // numerator / (scalar * e^(level * exponent) + 1) of the balance's item cost curve, in single
    // precision.
    static float GetCurveForLevel(int32_t level);
    static void ClearData() { CurveCompute.clear(); }
};
