#include "state/BiomeCosts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/LegacyArithmetic.h"
#include "progression/PrestigeLevel.h"
#include "state/GameBalance.h"

namespace {

// The curve's share of the base cost: the single-precision product rounded with halves to even,
// as the shown prices have always been, held between 0 and what still fits beside the base.
// A curve value that is not a number, or infinite, adds nothing.
int32_t CurveShare(float curve, int32_t baseCost) {
    if (!std::isfinite(curve)) return 0;
    const float product = curve * static_cast<float>(baseCost);
    if (!(product > 0.0f)) return 0;
    const double room = static_cast<double>(std::numeric_limits<int32_t>::max()) - std::max(0, baseCost);
    const double rounded = engine::legacy::RoundHalfEven(static_cast<double>(product));
    return engine::legacy::TruncToInt32(std::min(rounded, room));
}

} // namespace

bool BiomeCosts::HasBiomeCost(Biomes biomeType) {
    const auto& costs = GameBalance::gameBalance->BiomeCost;
    return costs.find(biomeType) != costs.end();
}

std::optional<ItemCost> BiomeCosts::NonScaledBiomeCost(Biomes biomeType) {
    const auto& costs = GameBalance::gameBalance->BiomeCost;
    auto it = costs.find(biomeType);
    if (it == costs.end()) return std::nullopt;
    return it->second;
}

std::optional<ItemCost> BiomeCosts::ScaledBiomeCost(Biomes biomeType, std::optional<int32_t> prestigeLevel) {
    const int32_t level = prestigeLevel.value_or(PrestigeLevel::Level);
    std::optional<ItemCost> base = NonScaledBiomeCost(biomeType);
    if (!base || level <= 0) return base;
    const int32_t share = CurveShare(GetCurveForLevel(level), base->baseCost);
    return ItemCost(base->currencyBlock, base->baseCost + share, false);
}

float BiomeCosts::GetCurveForLevel(int32_t level) {
    if (auto it = CurveCompute.find(level); it != CurveCompute.end()) return it->second;
    const GameBalance& g = *GameBalance::gameBalance;
    const float value = g.BiomeCostCurveNumerator /
                        (g.BiomeCostCurveScalar * std::exp(static_cast<float>(level) * g.BiomeCostCurveExponent) + 1.0f);
    CurveCompute.emplace(level, value);
    return value;
}
