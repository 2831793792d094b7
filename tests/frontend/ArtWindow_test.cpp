// The placeholder art in the window: the main screen in four biomes and its HUD bar, a strip of
// blocks at three crack stages, a strip of pickaxes at three levels with their glow. Each writes
// a screenshot ($TW_SCREENSHOT_DIR when set) for a person to look at; the first frame paints only
// the pictures it shows.
#include "WindowTest.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/BiomeController.h"
#include "mining/BlockArt.h"
#include "mining/BlockCatalog.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeArt.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PowerIconArt.h"
#include "services/UIFriendInvitePickaxePopup.h"
#include "state/GameBalance.h"
#include "state/GameDataPickaxes.h"
#include "support/ArtStats.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

namespace {

class ArtWindowTest : public tw::test::WindowTest {
protected:
    ArtWindowTest() { openAtSetUp = false; }
    // A frame that draws only what `draw` puts in it.
    void DrawOnly(std::function<void(engine::DrawList&)> draw) {
        engine::Graphics::RemoveAllLayers();
        engine::Graphics::AddLayer(0, std::move(draw));
        engine::Graphics::RenderFrame();
    }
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
    // Each row owns the strip at its level and draws the menu pictures the catalogue gives for it.
    struct Cell {
        std::string picture;
        bool glows = false;
        engine::Color glow;
    };
    Cell cells[std::size(levels)][std::size(strip)];
    for (size_t row = 0; row < std::size(levels); ++row) {
        for (Pickaxe p : strip) GameData::pickaxeLevels[static_cast<size_t>(p)] = levels[row];
        for (size_t i = 0; i < std::size(strip); ++i) {
            const Pickaxe p = strip[i];
            EXPECT_EQ(PickaxeController::HasGlow(p), levels[row] > 9) << engine::EnumName(p);
            cells[row][i] = {PickaxeController::PicturePath(p, std::nullopt, true), PickaxeController::HasGlow(p),
                             PickaxeController::GetGlowColor(p)};
        }
    }
    EXPECT_EQ(cells[1][6].picture, "Textures/Pickaxes/pickaxe_fire_1_gui") << "Fire's menu picture stays at level 1";
    EXPECT_EQ(cells[2][0].picture, "Textures/Pickaxes/pickaxe_wood_1");
    DrawOnly([&](engine::DrawList& list) {
        list.FillRect({0, 0, 2000, 2000}, {0.16f, 0.17f, 0.22f, 1});
        for (size_t row = 0; row < std::size(levels); ++row)
            for (size_t i = 0; i < std::size(strip); ++i) {
                const engine::Rect cell{kGap + static_cast<float>(i) * (kCell + kGap), kGap + static_cast<float>(row) * (kCell + kGap), kCell, kCell};
                const Cell& c = cells[row][i];
                // A pickaxe above level 9 glows in its tier's colour (drawn opaque here, to be seen).
                if (c.glows)
                    list.Sprite({cell.x - 8, cell.y - 8, cell.width + 16, cell.height + 16}, PickaxeArt::kGlowPath,
                                {c.glow.r, c.glow.g, c.glow.b, 1});
                list.Sprite(cell, c.picture, engine::Color::White());
            }
    });
    Shot("pickaxes-levels.png");
}

TEST_F(ArtWindowTest, PowerIconsOfTwelvePickaxesAndTheirOutlines) {
    PowerIconArt::Register();
    const auto& strip = tw::test::kPickaxeStrip;
    constexpr float kCell = 64, kGap = 6;
    Open(static_cast<int>(std::size(strip) * (kCell + kGap) + kGap), static_cast<int>(2 * (kCell + kGap) + kGap));
    DrawOnly([&](engine::DrawList& list) {
        list.FillRect({0, 0, 2000, 2000}, {0.16f, 0.17f, 0.22f, 1});
        for (int row = 0; row < 2; ++row)
            for (size_t i = 0; i < std::size(strip); ++i) {
                const engine::Rect cell{kGap + static_cast<float>(i) * (kCell + kGap), kGap + static_cast<float>(row) * (kCell + kGap), kCell, kCell};
                list.Sprite(cell, PickaxeController::PowIconPath(strip[i], row == 1), engine::Color::White());
            }
    });
    Shot("pickaxe-power-icons.png");
}

// The invite popup shows the prize it names, the Heart pickaxe, in its painted picture: nothing
// it draws is a letter tile (a sprite whose name finds no picture).
TEST_F(ArtWindowTest, TheInvitePopupShowsThePrizePickaxesPicture) {
    Open(540, 960);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIScreenManager::Instance->Show(UIFriendInvitePickaxePopup::PrefabName);
    Step(40);
    auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UIFriendInvitePickaxePopup>();
    ASSERT_NE(popup, nullptr);
    const engine::Rect box = engine::RectOf(popup->transform()->Find("Box")->gameObject())->ScreenRectTopLeft();
    int pictures = 0;
    for (const engine::DrawCommand& c : engine::Graphics::LastFrame().Commands()) {
        if (c.kind != engine::DrawCommand::Kind::Sprite || c.color.a <= 0.01f || !box.Contains(c.rect.center())) continue;
        const std::string name(c.text.str());
        EXPECT_NE(engine::Resources::Load<engine::Sprite>(name), nullptr) << "a letter tile for " << name;
        ++pictures;
    }
    EXPECT_GE(pictures, 1);
    EXPECT_EQ(popup->pickaxeIcon->sprite, PickaxeController::PicturePath(GameBalance::gameBalance->FriendInvitePickaxe, std::nullopt, true));
    Shot("invite-popup.png");
}
