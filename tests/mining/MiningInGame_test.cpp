// The mining field in the game as the program runs it: booted through the loading scene, the
// idle hit of the root's timer breaks blocks over ten simulated minutes and the log shows the counts.
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "core/GameLogic.h"
#include "core/GameScenes.h"
#include "core/SceneController.h"
#include "core/StandInCalls.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockFieldView.h"
#include "mining/BlockLevelManager.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "state/GameBalance.h"
#include "state/GameData.h"
#include "state/IdleDamageController.h"
#include "state/StatController.h"

namespace {

class MiningInGameTest : public tw::test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Reset();
    }
    void TearDown() override {
        CoreTest::TearDown();
        Reset();
    }
    static void Reset() {
        GameLogic::ResetForTests();
        GameData::ResetForTests();
        GameBalance::ResetForTests();
        StatController::ResetForTests();
        SaveSystem::ResetForTests();
        RecordsController::ResetFreshData();
        IdleDamageController::ResetForTests();
        BlockCatalog::ResetForTests();
        BiomeController::ResetForTests();
        BlockLevelManager::Instance = nullptr;
        StandInCalls::Clear();
    }
};

} // namespace

TEST_F(MiningInGameTest, TheIdleHitBreaksBlocksForTenMinutesAndTheLogCountsThem) {
    GameScenes::Boot();
    Frames(1);
    engine::WorkerThreads::JoinAll();
    for (int i = 0; i < 120 && !SceneController::IsMainScene(); ++i) Frames(1);
    ASSERT_TRUE(SceneController::IsMainScene());
    ASSERT_NE(BlockLevelManager::Instance, nullptr);
    ASSERT_TRUE(BiomeController::CurrentBiome().currentBlock);
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockWallMaterial.empty(), false);  // dressed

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
