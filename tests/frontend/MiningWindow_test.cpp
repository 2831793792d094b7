// The mining field in the window: the booted game shows Plain's block in its colour, mouse clicks
// on it hit it (the crack grows, the picks rise with each hit), it breaks into the inventory and a
// new block stands in its place. Screenshots go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "ui/GUIextensions.h"
#include "ui/UIHUDController.h"

namespace {

class MiningWindowTest : public tw::test::WindowTest {
protected:
    void ClickBlock() {
        const engine::Vector2 c = TapClickArea::BlockRect().center();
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

// The window dragged into landscape and back: it snaps to the nearest shape each way, and the
// block's lines (name, health, inventory) stay clear of the menu bar in every shape.
TEST_F(MiningWindowTest, TheWindowGoesLandscapeAndBackAndTheFieldStaysClearOfTheMenuBar) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    struct Case {
        const char* name;
        int dragW, dragH;     // where the player drags the window
        int snapW, snapH;     // the shape it snaps to
        bool landscape;
    };
    const Case cases[] = {
        {"landscape", 1000, 560, 996, 560, true},
        {"back to portrait", 540, 960, 540, 960, false},  // already 9:16: no drift
        {"a short portrait window", 540, 700, 525, 700, false},
        {"landscape again", 1200, 700, 1246, 700, true},
        {"portrait again", 540, 960, 540, 960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.dragW, c.dragH, false);  // as a drag of the window's edge would
        for (int i = 0; i < 90; ++i) Step(1);                    // the resize checks settle
        EXPECT_EQ(engine::Screen::width, c.snapW);
        EXPECT_EQ(engine::Screen::height, c.snapH);
        EXPECT_EQ(GUIextensions::IsLandscape, c.landscape);
        Shot(std::string("mining-") + (c.landscape ? "landscape" : "portrait") + "-" + std::to_string(c.snapW) + "x" +
             std::to_string(c.snapH) + ".png");

        // The menu bar's top edge, in the frame's pixels.
        ASSERT_TRUE(UIHUDController::Instance);
        const float barTop = UIHUDController::FieldBand().yMax();
        int fieldTexts = 0;
        for (const engine::DrawCommand& cmd : engine::Graphics::LastFrame().Commands()) {
            if (cmd.kind != engine::DrawCommand::Kind::Text) continue;
            const bool fieldLine = cmd.text.find(" / ") != std::string::npos || cmd.text.rfind("Dirt 0", 0) == 0;
            if (!fieldLine) continue;
            ++fieldTexts;
            EXPECT_LE(cmd.rect.yMax(), barTop) << cmd.text;
        }
        EXPECT_EQ(fieldTexts, 2);  // the name-and-health line and Plain's one inventory line
        const engine::Rect block = TapClickArea::BlockRect();
        EXPECT_GE(block.y, UIHUDController::FieldBand().y);
        EXPECT_GT(block.width, 100.0f);
    }
}

