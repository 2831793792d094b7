// The biome prices in the window: after a prestige the map button's notice dot waits for the
// raised price of the next biome, not the balance's base price.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "mining/BootedGame.h"
#include "progression/PrestigeController.h"
#include "state/BiomeCosts.h"
#include "state/GameDataInventory.h"
#include "ui/UIHUDController.h"

namespace {

class BiomePriceWindowTest : public tw::test::WindowTest {
protected:
    static bool DotLit() {
        UIHUDController* hud = UIHUDController::Instance.get();
        return hud && hud->biomePipRoot && hud->biomePipRoot->activeInHierarchy();
    }
};

TEST_F(BiomePriceWindowTest, AtPrestigeOneTheBasePriceLightsNoDotAndTheRaisedPriceDoes) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    PrestigeController::Level = 1;
    const ItemCost base = *BiomeCosts::NonScaledBiomeCost(Biomes::Desert);
    const ItemCost raised = *BiomeCosts::ScaledBiomeCost(Biomes::Desert);
    ASSERT_EQ(base.cost, 200);
    ASSERT_EQ(raised.cost, 206) << "200 and the curve's share at prestige 1";
    ASSERT_EQ(raised.currencyBlock, base.currencyBlock);

    GameData::AddBlockToInventory(base.currencyBlock, base.cost, false, 0);
    Step(10);
    EXPECT_FALSE(DotLit()) << "the base price is not enough after a prestige";
    Shot("biome-dot-base-price.png");

    GameData::AddBlockToInventory(base.currencyBlock, raised.cost - base.cost, false, 0);
    Step(10);
    EXPECT_TRUE(DotLit());
    Shot("biome-dot-raised-price.png");
}

} // namespace
