// The mining field in the window: the booted game shows Plain's block in its colour, mouse clicks
// on it hit it (the crack grows, the picks rise with each hit), it breaks into the inventory and a
// new block stands in its place. Screenshots go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"

namespace {

class MiningWindowTest : public tw::test::WindowTest {
protected:
    void ClickBlock() {
        const engine::Vector2 c = TapClickArea::BlockRect(engine::Screen::width, engine::Screen::height).center();
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 6);  // past the tap speed limit
    }
};

} // namespace

TEST_F(MiningWindowTest, ClicksHitTheBlockUntilItBreaksIntoTheInventory) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    const BlockRef first = BiomeController::CurrentBiome().currentBlock;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->DisplayColor(), first->BlockWallMaterial.front().color);
    Shot("mining-whole.png");

    const BlockIndex kind = first->BlockType;
    double picks = GameData::currentPicks;
    bool broke = false;
    for (int hits = 1; hits <= 200 && !broke; ++hits) {
        const double before = first->BlockCurrentHealth;
        ClickBlock();
        EXPECT_GT(GameData::currentPicks, picks) << "hit " << hits;
        picks = GameData::currentPicks;
        broke = GameData::GetBlockCount(kind) > 0;
        if (broke) break;
        EXPECT_LT(first->BlockCurrentHealth, before);
        if (hits == 2) {
            Step(20);  // the crack catches up
            EXPECT_GT(BlockLevelManager::Instance->crackFrameShown, 0);
            Shot("mining-cracked.png");
        }
    }
    ASSERT_TRUE(broke);
    EXPECT_EQ(GameData::GetBlockCount(kind), 1);
    ASSERT_TRUE(BiomeController::CurrentBiome().currentBlock);
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockCurrentHealth,
              BiomeController::CurrentBiome().currentBlock->BlockBaseHealth);
    Step(2);
    Shot("mining-broken.png");
}
