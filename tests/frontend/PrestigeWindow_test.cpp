// A run and its prestige in the window: Plain's blocks mined, Clay bought with them and equipped,
// then a prestige paid in picks takes back the blocks and the pickaxe (Plain in play, Wood
// equipped, one Wood block to upgrade it), and the raised level cap lets Clay take a level.
// Screenshots: before the prestige, after it, after the upgrade.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "chests/ItemCost.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"

namespace {

class PrestigeWindowTest : public tw::test::WindowTest {};

TEST_F(PrestigeWindowTest, APickaxeBoughtAndUpgradedGoesWithThePrestige) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    const Pickaxe clay = Pickaxe::Clay;
    const BlockIndex block = PickaxeController::GetPurchaseBlock(clay);
    const int32_t price = PickaxeController::GetBlockCost(clay);
    // Plain's blocks broken whole (as a power breaks them) until the price is held; the charge is
    // held still, or the power those breaks start would refuse the purchase.
    PickaxePowerController::ProgressDisabledOverride = true;
    auto mineFor = [this, block](int32_t count) {
        for (int breaks = 0; breaks < 2000 && GameData::GetBlockCount(block) < count; ++breaks) {
            BlockLevelManager::Instance->BlockLevelHit(-1.0, false, "");
            Step(1);
        }
        return GameData::GetBlockCount(block) >= count;
    };
    ASSERT_TRUE(mineFor(price));
    ASSERT_TRUE(GameData::purchasePickaxeWithBlock(clay, ItemCost(block, price)));
    EXPECT_FALSE(GameData::upgradePickaxeWithBlock(clay, 1)) << "a new run's level cap";
    ASSERT_TRUE(PickaxeController::setActivePickaxe(clay));
    Step(30);
    Shot("prestige-before.png");

    GameData::currentPicks = PrestigeController::GetPrestigeCost(1) + 100;
    ASSERT_TRUE(PrestigeController::ExecutePrestige());
    Step(60);  // the model spins out and Wood's spins in
    EXPECT_EQ(PrestigeController::Level, 1);
    EXPECT_EQ(GameData::currentPicks, 100);
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Wood);
    EXPECT_TRUE(PickaxeController::IsUnlocked(clay)) << "owned pickaxes stay";
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Wood), 1);
    EXPECT_EQ(BiomeController::CurrentBiome().getBiomeType(), Biomes::Plain);
    Shot("prestige-after.png");

    ASSERT_TRUE(mineFor(PickaxeController::GetBlockCost(clay)));
    ASSERT_TRUE(GameData::upgradePickaxeWithBlock(clay, 1));
    EXPECT_EQ(PickaxeController::GetLevel(clay), 2);
    Step(30);
    Shot("prestige-upgraded.png");
}

} // namespace
