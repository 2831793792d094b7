#pragma once
// The block prices of the biomes: the balance's base price raised with the prestige level along
// the balance's logistic curve, so that each prestige run costs a little more than the last, up
// to a ceiling. Main thread only; the curve's value per level is computed once and kept until the
// next balance is applied (ClearData).
#include <cstdint>
#include <map>
#include <optional>

#include "chests/ItemCost.h"
#include "mining/Biomes.h"

class BiomeCosts {
public:
    // The curve's value per prestige level, as computed so far.
    static inline std::map<int32_t, float> CurveCompute{};

    // Whether the balance prices the biome.
    static bool HasBiomeCost(Biomes biomeType);
    // The balance's own price; none for a biome without one.
    static std::optional<ItemCost> NonScaledBiomeCost(Biomes biomeType);
    // The price at a prestige level (by default the current one); none for a biome without a
    // price. At level 0 or below it is the balance's own price, else the base cost plus the
    // curve's share of it (never below the base, at most the 32-bit limit), without store discount.
    static std::optional<ItemCost> ScaledBiomeCost(Biomes biomeType, std::optional<int32_t> prestigeLevel = {});
    // numerator / (scalar * e^(level * exponent) + 1), in single precision, cached per level.
    static float GetCurveForLevel(int32_t level);
    // Forgets the cached curve values; every applied balance calls it.
    static void ClearData() { CurveCompute.clear(); }
};
