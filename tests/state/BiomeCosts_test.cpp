// Biome prices at prestige levels: the curve, the balance's own price at level 0, the limits and
// the cache a new balance empties.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "state/BiomeCosts.h"
#include "state/EconomyTest.h"

namespace {

// Checks prestige prices for one biome, Desert, by writing its base price and three curve
// parameters straight into the balance in force and reading the scaled price back. The expected
// prices follow base x (1 + numerator / (1 + scalar x e^(exponent x level))), rounded to a whole
// number. Curve values are cached per level, so changing the parameters in place has to be
// followed by ClearData, which the Curve helper does; a base price can change without it.
class BiomeCostsTest : public tw::test::EconomyTest {
protected:
    // Prices Desert at `base` Dirt in the balance in force.
    static void PriceDesert(int32_t base, int32_t cost) {
        // The constructor takes the listed price; cost is then set separately so that a test can
        // make the paid price differ from it.
        ItemCost price(BlockIndex::Dirt, base);
        price.cost = cost;
        GameBalance::gameBalance->BiomeCost[Biomes::Desert] = price;
    }
    static void Curve(float numerator, float scalar, float exponent) {
        GameBalance& g = *GameBalance::gameBalance;
        g.BiomeCostCurveNumerator = numerator;
        g.BiomeCostCurveScalar = scalar;
        g.BiomeCostCurveExponent = exponent;
        // Without this, levels already computed would keep the values of the previous parameters.
        BiomeCosts::ClearData();
    }
    // Dereferences the optional without checking it, so PriceDesert has to run first.
    static int32_t Scaled(int32_t level) { return BiomeCosts::ScaledBiomeCost(Biomes::Desert, level)->cost; }
};

TEST_F(BiomeCostsTest, APriceRisesAlongTheCurveUpToNineteenTimesTheBase) {
    Curve(18.0f, 715.0f, -0.12f);
    PriceDesert(1000, 1000);
    // Level 10 worked through: e^-1.2 is about 0.3012, times 715 plus 1 gives 216.35, and 18 /
    // 216.35 is 0.0832, so 1000 becomes 1083. At level 50 the share is about 6.493, giving 7493.
    const struct {
        int32_t level, cost;
    } cases[] = {{1, 1028}, {2, 1032}, {10, 1083}, {20, 1273}, {50, 7493}, {100, 18921}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const std::optional<ItemCost> price = BiomeCosts::ScaledBiomeCost(Biomes::Desert, c.level);
        ASSERT_TRUE(price);
        EXPECT_EQ(price->currencyBlock, BlockIndex::Dirt);
        EXPECT_EQ(price->baseCost, c.cost);
        EXPECT_EQ(price->cost, c.cost) << "no store discount";
    }
    // The curve tends to its numerator, 18: the share rounds up to it from level 143 on.
    for (int32_t level = 1; level <= 1500; ++level) ASSERT_LE(Scaled(level), 19000) << level;
    // At level 142 the added share is about 17999.49, which rounds down to 17999; one level later
    // it is about 17999.55 and rounds up to 18000.
    EXPECT_EQ(Scaled(142), 18999);
    EXPECT_EQ(BiomeCosts::CurveCompute.size(), 1500u) << "one value per level, computed once";
}

TEST_F(BiomeCostsTest, AtLevelZeroOrBelowTheBalancesOwnPriceComesBack) {
    Curve(18.0f, 715.0f, -0.12f);
    PriceDesert(1000, 900);  // a price whose paid cost differs from its listed one
    for (int32_t level : {0, -3}) {
        SCOPED_TRACE(level);
        const std::optional<ItemCost> price = BiomeCosts::ScaledBiomeCost(Biomes::Desert, level);
        ASSERT_TRUE(price);
        EXPECT_EQ(price->baseCost, 1000);
        EXPECT_EQ(price->cost, 900) << "the balance's object itself, not a new price";
    }
    // Without a level the current prestige level counts.
    PrestigeController::Level = 0;
    // The call without a level must agree with the explicit one: level 0 gives the unscaled 900,
    // and level 2 gives 1032, computed from the listed 1000 and not from the paid 900.
    EXPECT_EQ(BiomeCosts::ScaledBiomeCost(Biomes::Desert)->cost, 900);
    PrestigeController::Level = 2;
    EXPECT_EQ(BiomeCosts::ScaledBiomeCost(Biomes::Desert)->cost, 1032);
    EXPECT_EQ(BiomeCosts::NonScaledBiomeCost(Biomes::Desert)->cost, 900);

    // Plain has no price at any level.
    EXPECT_FALSE(BiomeCosts::HasBiomeCost(Biomes::Plain));
    EXPECT_FALSE(BiomeCosts::NonScaledBiomeCost(Biomes::Plain));
    EXPECT_FALSE(BiomeCosts::ScaledBiomeCost(Biomes::Plain, 0));
    EXPECT_FALSE(BiomeCosts::ScaledBiomeCost(Biomes::Plain, 5));
}

TEST_F(BiomeCostsTest, CurvesThatWouldLowerOrBreakThePriceLeaveTheBase) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        float numerator, scalar, exponent;
        int32_t base, cost;
    } cases[] = {
        {"a negative numerator", -18.0f, 715.0f, -0.12f, 1000, 1000},
        {"an infinite numerator", inf, 715.0f, -0.12f, 1000, 1000},
        {"a curve dividing by zero", 18.0f, -1.0f, 0.0f, 1000, 1000},
        {"not a number", std::nanf(""), 715.0f, -0.12f, 1000, 1000},
        {"a share past the 32-bit limit", 18.0f, 715.0f, -0.12f, 2'000'000'000, std::numeric_limits<int32_t>::max()},
        {"a huge but finite curve", 3e38f, 1.0f, 0.0f, 1000, std::numeric_limits<int32_t>::max()},
    };
    // The first four curves give a negative, infinite or undefined share, so the base stays; the
    // third divides by 1 + (-1 x 1) = 0. The fifth adds about 166 million to 2 billion, which
    // passes 2147483647 and is capped. The last share, 1.5e38, is finite and is capped as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Curve(c.numerator, c.scalar, c.exponent);
        PriceDesert(c.base, c.base);
        EXPECT_EQ(Scaled(10), c.cost);
    }
}

TEST_F(BiomeCostsTest, ApplyingABalanceComputesTheCurveAgain) {
    Curve(18.0f, 715.0f, -0.12f);
    PriceDesert(1000, 1000);
    // Fills the cache for level 2 first, so that a value left over after the new balance is
    // applied would show up as 1032.
    ASSERT_EQ(Scaled(2), 1032);
    auto next = std::make_shared<GameBalance>(*GameBalance::gameBalance);
    next->BiomeCostCurveNumerator = 36.0f;
    next->SetHashAndVersion();
    ASSERT_TRUE(GameBalance::InitGameBalance(next));
    // Doubling the numerator doubles the share before rounding: 31.95 becomes 63.89, hence 1064.
    // The test does not call ClearData itself, so applying the balance must have emptied the
    // cache.
    EXPECT_EQ(Scaled(2), 1064);
}

} // namespace
