// The mining field in the game as the program runs it: booted through the loading scene, the
// idle hit of the root's timer breaks blocks over ten simulated minutes and the log shows the counts.
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "engine/Log.h"
#include "mining/BlockFieldView.h"
#include "mining/BootedGame.h"

namespace {

class MiningInGameTest : public tw::test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        tw::test::ResetBootedGame();
    }
    void TearDown() override {
        CoreTest::TearDown();
        tw::test::ResetBootedGame();
    }
};

} // namespace

TEST_F(MiningInGameTest, TheIdleHitBreaksBlocksForTenMinutesAndTheLogCountsThem) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    ASSERT_NE(BlockLevelManager::Instance, nullptr);
    ASSERT_TRUE(BiomeController::CurrentBiome().currentBlock);
    EXPECT_FALSE(BiomeController::CurrentBiome().currentBlock->BlockWallMaterial.empty());  // dressed

    // A little gear turns the idle hit on.
    GameData::ppsEquipmentLevels[0] = 5;
    GameData::updatePPS();
    ASSERT_GT(IdleDamageController::currentIdleHitDamage(), 0.0);

    engine::Debug::ClearCaptured();
    RunFor(600.0, 0.05);
    int32_t broken = 0, paid = 0;
    for (int32_t n : GameData::totalBlocksBroken) broken += n;
    for (const BlockRef& b : BiomeController::CurrentBiome().currentBlocks) paid += GameData::GetBlockCount(b->BlockType);
    EXPECT_GE(broken, 3);
    EXPECT_EQ(paid, broken);
    EXPECT_TRUE(engine::Debug::Contains("Mining in Plain: "));  // once a minute
    EXPECT_NE(BlockFieldView::Summary().find(std::to_string(broken) + " blocks broken"), std::string::npos);
}
