// The mining field in the window: the booted game shows Plain's block in its colour, mouse clicks
// on it hit it (the crack grows, the picks rise with each hit), it breaks into the inventory and a
// new block stands in its place. Screenshots go to $TW_SCREENSHOT_DIR when set.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "frontend/SdlFrontend.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "support/EngineTest.h"

namespace {

class MiningWindowTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(window.Open(540, 960, true)) << window.LastError();
        engine::Graphics::SetRenderer(&window);
    }
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        window.Close();
        EngineTest::TearDown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine::Engine::StepFrame(1.0 / 60.0);
        }
    }
    void ClickBlock() {
        const engine::Vector2 c = TapClickArea::BlockRect(engine::Screen::width, engine::Screen::height).center();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<int>(c.x);
            e.button.y = static_cast<int>(c.y);
            SDL_PushEvent(&e);
        }
        Step(6);  // past the tap speed limit
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("TW_SCREENSHOT_DIR");
        const std::string path = (dir ? std::string(dir) : dataDir) + "/" + name;
        EXPECT_TRUE(window.WriteScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    frontend::SdlFrontend window;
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
