// The mining field in the game as the program runs it: booted through the loading scene, the
// idle hit of the root's timer breaks blocks over ten simulated minutes and the log shows the
// counts; the main scene has its explosion objects and a new player's first tap shows its number.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "core/CoreTest.h"
#include "core/ResourceManager.h"
#include "engine/Log.h"
#include "events/UIKillfeedWidget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BlockBreakEffect.h"
#include "mining/BlockBreakHelper.h"
#include "mining/InventoryPop.h"
#include "mining/BlockFieldView.h"
#include "mining/BootedGame.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "ui/GUI_pointsHUD.h"

namespace {

class MiningInGameTest : public tw::test::CoreTest {};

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

TEST_F(MiningInGameTest, TheMainSceneFillsTheExplosionPool) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    ResourceManager::Init();  // its first use, as the first sound of play makes it
    ASSERT_EQ(ResourceManager::BlockExplosionPool.size(), static_cast<size_t>(ResourceManager::MAX_BLOCKEXPLOSION_POOL_SIZE));
    for (const auto& explosion : ResourceManager::BlockExplosionPool) {
        ASSERT_TRUE(explosion);
        EXPECT_FALSE(explosion->activeSelf());
        EXPECT_NE(explosion->GetComponent<BlockBreakEffect>(), nullptr);
        EXPECT_EQ(explosion->transform()->parent()->gameObject()->name(), ResourceManager::kExplosionHolderName);
    }
    // The 29th request finds the pool empty.
    for (int i = 0; i < ResourceManager::MAX_BLOCKEXPLOSION_POOL_SIZE; ++i) EXPECT_TRUE(ResourceManager::blockExplosionFromPool()) << i;
    EXPECT_FALSE(ResourceManager::blockExplosionFromPool());
}

TEST_F(MiningInGameTest, ANewPlayersFirstTapShowsItsFloatingNumber) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    ASSERT_NE(GUI_pointsHUD::Instance, nullptr);
    RunFor(0.1);  // past the tap speed limit
    GameData::touchPick();
    ASSERT_EQ(GUI_pointsHUD::Instance->HUD_list.size(), 1u);
    EXPECT_EQ(GUI_pointsHUD::Instance->HUD_list.front().text, "+1");
    EXPECT_EQ(GameData::currentPicks, 1.0);
}

TEST_F(MiningInGameTest, TheSummaryStatesAnyHealthItSees) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    const BlockRef block = BiomeController::CurrentBiome().currentBlock;
    ASSERT_TRUE(block);
    const std::string base = "/" + std::to_string(static_cast<int64_t>(block->BlockBaseHealth));
    // An infinite hit leaves minus infinity until the next block stands; nothing overflows.
    const std::pair<double, std::string> cases[] = {
        {12.75, "12" + base}, {-std::numeric_limits<double>::infinity(), "-inf" + base}, {-1e300, "-9000000000000000000" + base}};
    for (const auto& [health, shown] : cases) {
        SCOPED_TRACE(shown);
        block->BlockCurrentHealth = health;
        EXPECT_NE(BlockFieldView::Summary().find(" " + shown + ";"), std::string::npos) << BlockFieldView::Summary();
    }
}

TEST_F(MiningInGameTest, ATimedBreakerAndAGroupedBreakOfAThousandPayWhatTheKillFeedShowsPlusOneBreak) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    ResourceManager::Init();
    InventoryPop* pop = ResourceManager::inventoryPop.get();
    ASSERT_NE(pop, nullptr);
    auto held = [] {
        int64_t n = 0;
        for (int32_t c : GameData::activeBlockInventory) n += c;
        return n;
    };
    auto broken = [] {
        int64_t n = 0;
        for (int32_t c : GameData::totalBlocksBroken) n += c;
        return n;
    };
    // A timed breaker: one break a second while it is enabled.
    engine::GameObject* go = engine::GameObject::Create("Breaker");
    go->SetActive(false);
    auto* breaker = go->AddComponent<AutoBlockBreakHelper>();
    breaker->TimerName = "InGameBreaker";
    breaker->IntervalInSeconds = 1.0f;
    go->SetActive(true);
    RunFor(5.02, 0.05);
    EXPECT_EQ(broken(), 5);
    EXPECT_EQ(held(), 5);
    go->SetActive(false);
    RunFor(5.0, 0.05);  // stopped, and the kill feed (it had none) is quiet

    // A grouped break of 1,000 in one call.
    auto* helper = engine::GameObject::Create("Grouped")->AddComponent<BlockBreakHelper>();
    helper->ShouldOptimize = true;
    const int64_t before = held();
    helper->BreakBlocks(1000);
    int64_t listed = 0;
    for (engine::Transform* t : pop->killfeedRoot->children())
        if (auto* w = t->gameObject()->GetComponent<UIKillfeedWidget>(); w && t->gameObject()->activeSelf())
            listed += std::stoll(w->textComponent.back()->text.substr(1));
    EXPECT_GT(listed, 990);  // each kind's share truncated
    EXPECT_LE(listed, 1000);
    EXPECT_EQ(held() - before, listed + 1);
}
