#include "chests/rewards/ItemCostTiers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/LegacyArithmetic.h"
#include "state/GameBalance.h"

namespace {
// The curve's share of the unscaled price: the single-precision product rounded with halves to
// even, as shown prices have always been; a curve value that is not a number adds nothing.
int64_t CurveAdd(int32_t normalCost, float curve) {
    const float product = static_cast<float>(normalCost) * curve;
    if (!std::isfinite(product)) return 0;
    return std::max<int64_t>(0, engine::legacy::TruncToInt64(engine::legacy::RoundHalfEven(static_cast<double>(product))));
}
} // namespace

int32_t ItemCostTiers::ScaledCostForItem(int32_t normalCost, int32_t level, bool prestigeBumping) {
    if (!prestigeBumping || level < 2) return normalCost;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t running = normalCost;
    for (int32_t L = 2; L <= level; ++L) {
        const int64_t candidate = normalCost + CurveAdd(normalCost, GetCurveForLevel(L));
        running = candidate > running ? candidate : running + 1;
        // A price past the 32-bit limit cannot be paid or stored; it stops there.
        if (running >= kMax) return static_cast<int32_t>(kMax);
    }
    return static_cast<int32_t>(running);
}

float ItemCostTiers::GetCurveForLevel(int32_t level) {
    if (auto it = CurveCompute.find(level); it != CurveCompute.end()) return it->second;
    const GameBalance& g = *GameBalance::gameBalance;
    const float value = g.ItemCostCurveNumerator /
                        (g.ItemCostCurveScalar * std::exp(static_cast<float>(level) * g.ItemCostCurveExponent) + 1.0f);
    CurveCompute.emplace(level, value);
    return value;
}
