// The placeholder art in the window: the main screen in four biomes and its HUD bar, a strip of
// blocks at three crack stages, a strip of pickaxes at three levels with their glow. Each writes
// a screenshot ($TW_SCREENSHOT_DIR when set) for a person to look at; the first frame paints only
// the pictures it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "frontend/SdlFrontend.h"
#include "mining/BiomeController.h"
#include "mining/BlockArt.h"
#include "mining/BlockCatalog.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeArt.h"
#include "pickaxes/PickaxeController.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"
#include "ui/UIHUDController.h"

namespace {

class ArtWindowTest : public tw::test::EngineTest {
protected:
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        window.Close();
        EngineTest::TearDown();
    }
    void Open(int w, int h) {
        ASSERT_TRUE(window.Open(w, h, true)) << window.LastError();
        engine::Graphics::SetRenderer(&window);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine::Engine::StepFrame(1.0 / 60.0);
        }
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("TW_SCREENSHOT_DIR");
        const std::string path = (dir ? std::string(dir) : dataDir) + "/" + name;
        EXPECT_TRUE(window.WriteScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    // A frame that draws only what `draw` puts in it.
    void DrawOnly(std::function<void(engine::DrawList&)> draw) {
        engine::Graphics::RemoveAllLayers();
        engine::Graphics::AddLayer(0, std::move(draw));
        engine::Graphics::RenderFrame();
    }
    frontend::SdlFrontend window;
};

std::string BlockPath(BlockIndex b) { return BlockCatalog::kTexturePathPrefix + std::string(engine::EnumName(b)); }

} // namespace

TEST_F(ArtWindowTest, TheMainScreenInFourBiomesAndItsHudBar) {
    Open(540, 960);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(10);
    // Only the block in front was painted; the other kinds wait until they are shown.
    const BlockIndex front = BiomeController::CurrentBiome().currentBlock->BlockType;
    for (BlockIndex b : engine::EnumValues<BlockIndex>()) {
        SCOPED_TRACE(std::string(engine::EnumName(b)));
        EXPECT_EQ(engine::Resources::LookupCount(BlockPath(b)), b == front ? 1 : 0);
    }
    const Biomes biomes[] = {Biomes::Plain, Biomes::Cave, Biomes::Ocean, Biomes::TheEnd};
    for (Biomes biome : biomes) {
        SCOPED_TRACE(std::string(engine::EnumName(biome)));
        BiomeController::SetBiome(biome, false, true, false);
        Step(3);
        ASSERT_EQ(BiomeController::CurrentBiome().biomeLocation, biome);
        Shot("main-" + std::string(engine::EnumName(biome)) + ".png");
    }
    ASSERT_TRUE(UIHUDController::Instance);
    UIHUDController::Instance->inventoryHighlight->SetHighlight(true);
    Step(2);
    Shot("hud-bar.png");
}

TEST_F(ArtWindowTest, TwentyFourBlocksAtCrackStagesZeroTwoAndFour) {
    ASSERT_TRUE(BlockCatalog::RegisterResources());
    BlockArt::Register();
    const auto& strip = tw::test::kBlockStrip;
    constexpr float kTile = 64, kGap = 4;
    constexpr int kColumns = 12;
    Open(static_cast<int>(kColumns * (kTile + kGap) + kGap), static_cast<int>(6 * (kTile + kGap) + 3 * kGap + kGap));
    DrawOnly([&](engine::DrawList& list) {
        list.FillRect({0, 0, 2000, 2000}, {0.12f, 0.12f, 0.14f, 1});
        const int stages[] = {0, 2, 4};
        for (int s = 0; s < 3; ++s)
            for (size_t i = 0; i < std::size(strip); ++i) {
                const float x = kGap + static_cast<float>(i % kColumns) * (kTile + kGap);
                const float y = kGap + static_cast<float>(s) * (2 * (kTile + kGap) + kGap) + static_cast<float>(i / kColumns) * (kTile + kGap);
                list.Sprite({x, y, kTile, kTile}, BlockPath(strip[i]), engine::Color::White());
                if (stages[s] > 0) list.Sprite({x, y, kTile, kTile}, BlockArt::CrackPath(stages[s]), engine::Color::White());
            }
    });
    Shot("blocks-cracks.png");
}

TEST_F(ArtWindowTest, TwelvePickaxesAtLevelsOneTenAndSixtyFour) {
    ASSERT_TRUE(BlockCatalog::RegisterResources());
    PickaxeArt::Register();
    const auto& strip = tw::test::kPickaxeStrip;
    const int levels[] = {1, 10, 64};
    constexpr float kCell = 72, kGap = 6;
    Open(static_cast<int>(std::size(strip) * (kCell + kGap) + kGap), static_cast<int>(3 * (kCell + kGap) + kGap));
    DrawOnly([&](engine::DrawList& list) {
        list.FillRect({0, 0, 2000, 2000}, {0.16f, 0.17f, 0.22f, 1});
        for (size_t row = 0; row < std::size(levels); ++row)
            for (size_t i = 0; i < std::size(strip); ++i) {
                const engine::Rect cell{kGap + static_cast<float>(i) * (kCell + kGap), kGap + static_cast<float>(row) * (kCell + kGap), kCell, kCell};
                const int level = levels[row];
                // A pickaxe above level 9 glows in its tier's colour (drawn opaque here, to be seen).
                if (level > PickaxeController::pickaxeGlowStart) {
                    engine::Color glow = PickaxeController::GlowColorForLevel(level);
                    glow.a = 1;
                    list.Sprite({cell.x - 8, cell.y - 8, cell.width + 16, cell.height + 16}, PickaxeArt::kGlowPath, glow);
                }
                list.Sprite(cell, PickaxeArt::PicturePath(strip[i], PickaxeController::GetWrapAroundLevelForGlow(level), false),
                            engine::Color::White());
            }
    });
    Shot("pickaxes-levels.png");
}
