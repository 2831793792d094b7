// The pickaxes in the window: after a prestige, Wood at level 1 lags behind and its next level
// costs one Wood block, so holding one lights the HUD's inventory notice dot and spending it on
// the upgrade puts the dot out.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "chests/ItemCost.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "ui/UIHUDController.h"

namespace {

class PickaxeWindowTest : public tw::test::WindowTest {
protected:
    static bool DotLit() {
        UIHUDController* hud = UIHUDController::Instance.get();
        return hud && hud->inventoryPipRoot && hud->inventoryPipRoot->activeInHierarchy();
    }
};

TEST_F(PickaxeWindowTest, AWoodBlockLightsTheInventoryDotAfterAPrestigeAndItsUpgradePutsItOut) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    PrestigeController::Level = 1;
    ASSERT_EQ(PickaxeController::GetLevel(Pickaxe::Wood), 1);
    ASSERT_TRUE(PickaxeController::IsUpgradableNow(Pickaxe::Wood));
    ASSERT_EQ(PickaxeController::GetBlockCost(Pickaxe::Wood), 1);
    ASSERT_TRUE(UIHUDController::Instance);
    UIHUDController::Instance->UpdateBlockCallsToAction();
    Step(2);
    EXPECT_FALSE(DotLit());

    // Plain's blocks broken whole (as a power breaks them) until a Wood block is held.
    for (int breaks = 0; breaks < 200 && GameData::GetBlockCount(BlockIndex::Wood) == 0; ++breaks) {
        EXPECT_FALSE(DotLit()) << "break " << breaks;
        BlockLevelManager::Instance->BlockLevelHit(-1.0, false, "");
        Step(2);
    }
    ASSERT_EQ(GameData::GetBlockCount(BlockIndex::Wood), 1);
    EXPECT_TRUE(DotLit());
    Step(10);
    Shot("pickaxe-notice-dot.png");

    // The upgrade pays its block, takes the level and says so.
    ASSERT_TRUE(GameData::AttemptToSpendCurrency(
        ItemCost(PickaxeController::GetPurchaseBlock(Pickaxe::Wood), PickaxeController::GetBlockCost(Pickaxe::Wood)),
        "Wood:2"));
    EXPECT_FALSE(DotLit());
    PickaxeController::UpgradePickaxe(Pickaxe::Wood, 1, false);
    PickaxeController::SignalPickaxeUpgradeEvent();
    EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Wood), 2);
    EXPECT_FALSE(DotLit());
    EXPECT_EQ(PickaxeController::GetDamage(Pickaxe::Wood), 10.0) << "back at full strength";
    Step(10);
    Shot("pickaxe-notice-dot-out.png");
}

} // namespace
