// The pickaxes' pictures: texture levels and glow tiers, which path a picture comes from, the
// caches, and the power icons.
#include <gtest/gtest.h>

#include <set>

#include "PickaxeTest.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "pickaxes/PowerIconArt.h"
#include "support/ArtStats.h"
#include "ui/GUIUtil.h"

namespace {

using tw::test::PickaxeTest;
using P = Pickaxe;

// Pictures are told apart by name, so a test proves which path was used without looking at pixels.
// Registering a path beforehand decides what the lookups can find.
class PickaxeLooksTest : public PickaxeTest {
protected:
    // A picture registered at its path, named after it, so a test sees which path was loaded.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
        // The name is not set here. The tests rely on a loaded picture carrying the last part of
        // its path, such as pickaxe_clay_1.
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = std::make_shared<engine::Texture2D>(2, 2);
        engine::Resources::Register(path, sprite);
        return sprite;
    }
    // Nothing at the path, whatever would otherwise paint it.
    static void Absent(const std::string& path) { engine::Resources::Register(path, nullptr); }
    // A missing picture gives a readable word, so a failed comparison reports it instead of
    // reading through null.
    static std::string Path(const std::shared_ptr<engine::Sprite>& s) { return s ? s->name : "none"; }
};

TEST_F(PickaxeLooksTest, LevelsPickPicturesInBlocksOfNineAndGlowByTier) {
    struct Case {
        int32_t level;
        int32_t picture;
        const char* glow;  // nullptr: none (white)
    };
    // The picture is (level - 1) % 9 + 1: level 64 gives 63 % 9 + 1 = 1, and 1501 gives 1500 % 9 +
    // 1 = 7. The glow changes with each block of nine from level 10, and 73 has the colour of 10
    // again, so the colours repeat after seven blocks.
    const Case cases[] = {
        {1, 1, nullptr},         {9, 9, nullptr},         {10, 1, "#350785FF"}, {18, 9, "#350785FF"},
        {19, 1, "#00188EFF"},    {63, 9, "#49000085"},    {64, 1, "#545454FF"}, {72, 9, "#545454FF"},
        {73, 1, "#350785FF"},    {1501, 7, "#3F180085"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The picture number is computed from the level passed in, but the glow calls take just
        // the pickaxe and read its stored level.
        Own(P::Clay, c.level);
        EXPECT_EQ(PC::GetWrapAroundLevelForGlow(c.level), c.picture);
        EXPECT_EQ(PC::HasGlow(P::Clay), c.glow != nullptr);
        EXPECT_EQ(PC::GetGlowColor(P::Clay), c.glow ? GUIUtil::hexToColor(c.glow) : engine::Color::White());
    }
}

TEST_F(PickaxeLooksTest, PicturesComeFromTheirLevelsPathAndMenuPicturesFallBack) {
    for (int t = 1; t <= 9; ++t) {
        for (const char* name : {"clay", "fire", "chest"}) Picture(std::string(PC::imgPath) + name + "_" + std::to_string(t));
    }
    // Of the three pickaxes with level pictures, Fire alone gets a menu picture, and just for
    // picture 1.
    Picture("Textures/Pickaxes/pickaxe_fire_1_gui");
    Absent("Textures/Pickaxes/pickaxe_chest_3_gui");
    Absent("Textures/Pickaxes/pickaxe_stone_1");
    struct Case {
        const char* what;
        P pickaxe;
        std::optional<int32_t> level;
        int32_t owned;
        bool gui;
        const char* path;
    };
    // Level 14 is picture 5 on the model, yet Fire's menu asks for picture 1. Level 1502 would
    // wrap to 8 but lies past the top, so it gets picture 1. A menu picture that is not there
    // gives way to the plain one of the same level.
    const Case cases[] = {
        {"a locked pickaxe", P::Clay, std::nullopt, 0, true, "pickaxe_clay_1"},
        {"level 10", P::Clay, 10, 1, false, "pickaxe_clay_1"},
        {"past the top level", P::Clay, 1502, 1, false, "pickaxe_clay_1"},
        {"no menu picture of its own", P::Clay, 5, 1, true, "pickaxe_clay_5"},
        {"Fire's menu picture at 14", P::Fire, 14, 14, true, "pickaxe_fire_1_gui"},
        {"Fire's model at 14", P::Fire, 14, 14, false, "pickaxe_fire_5"},
        {"a missing menu picture", P::Chest, 3, 3, true, "pickaxe_chest_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(c.pickaxe, c.owned);
        EXPECT_EQ(Path(PC::LoadSprite(c.pickaxe, c.level, c.gui)), c.path);
    }
    Own(P::Fire, 14);
    EXPECT_EQ(PC::GetModelImage(P::Fire), PC::LoadTexture(P::Fire, 14, false));
    // The same texture object is expected, not an equal copy.
    EXPECT_EQ(PC::LoadTexture(P::Clay, 2, false), PC::LoadSprite(P::Clay, 2, false)->texture);
    EXPECT_EQ(PC::LoadSprite(P::Stone, 1, false), nullptr) << "no picture: none";
}

TEST_F(PickaxeLooksTest, MenuPicturesAreCachedUntilAnUpgradeDropsThem) {
    // Chest gets menu pictures and Clay plain ones, so the name that comes back also shows which
    // kind was loaded.
    for (int t = 1; t <= 3; ++t) {
        Picture("Textures/Pickaxes/pickaxe_chest_" + std::to_string(t) + "_gui");
        Picture("Textures/Pickaxes/pickaxe_clay_" + std::to_string(t));
    }
    PrestigeController::Level = 5;
    Own({{P::Chest, 1}, {P::Clay, 1}});
    PC::PreCachePickaxeSprites();
    // The cache is filled for the catalogue, not just for the two pickaxes given levels here.
    EXPECT_EQ(PC::PickaxeSprites.size(), 112u);
    EXPECT_EQ(Path(PC::PickaxeSprites[P::Chest]), "pickaxe_chest_1_gui");
    EXPECT_EQ(Path(PC::GetPickaxeSprite(P::Chest, false, true)), "pickaxe_chest_1_gui");

    Own(P::Chest, 2);  // a level that no upgrade made: the menu cache keeps its picture
    EXPECT_EQ(Path(PC::GetPickaxeSprite(P::Chest, false, true)), "pickaxe_chest_1_gui");
    Own(P::Clay, 3);   // Chest borrows more at its next level now, so it may go up
    // The upgrade goes from 2 to 3 and drops the cached menu picture, so the next request loads
    // picture 3.
    PC::UpgradePickaxe(P::Chest, 1, false);
    EXPECT_EQ(PC::GetLevel(P::Chest), 3);
    EXPECT_EQ(Path(PC::GetPickaxeSprite(P::Chest, false, true)), "pickaxe_chest_3_gui");

    // A fresh request reloads the plain picture into the general cache.
    EXPECT_EQ(Path(PC::GetPickaxeSprite(P::Clay, false, true)), "pickaxe_clay_1");
    EXPECT_EQ(Path(PC::GetPickaxeSprite(P::Clay, true, false)), "pickaxe_clay_3");
    EXPECT_EQ(Path(PC::PickaxeSprites[P::Clay]), "pickaxe_clay_3");
}

TEST_F(PickaxeLooksTest, AMissingPowerIconIsSoughtAgainAsASpriteButOnceAsATexture) {
    const std::string path = PC::PowIconPath(P::Stonebrace, false);
    Absent(path);
    // The texture is asked for first and its absence is stored. The sprite lookup stores nothing
    // on a miss, which is what sets the two apart once the icon arrives.
    EXPECT_EQ(PC::GetPowIcon(P::Stonebrace, false), nullptr);
    EXPECT_EQ(PC::GetPowIconSprite(P::Stonebrace, false), nullptr);
    EXPECT_EQ(PC::PickaxePowTextures.count(path), 1u) << "an absent texture is remembered";
    EXPECT_EQ(PC::PickaxePowSprites.count(path), 0u) << "an absent sprite is not";

    const auto icon = Picture(path);  // the icon arrives later
    EXPECT_EQ(PC::GetPowIconSprite(P::Stonebrace, false), icon);
    // The stored absence still answers, although the sprite at the same path now has a texture.
    EXPECT_EQ(PC::GetPowIcon(P::Stonebrace, false), nullptr);
    EXPECT_EQ(PC::PickaxePowSprites.count(path), 1u);

    // The outline has a path of its own, the icon's path with a suffix.
    const auto outline = Picture(path + "_outline");
    EXPECT_EQ(PC::GetPowIconSprite(P::Stonebrace, true), outline);
}

TEST_F(PickaxeLooksTest, EveryPowerIconTheCatalogueNamesIsPaintedWithItsOutline) {
    PowerIconArt::Register();
    std::set<std::string> icons;
    std::set<uint32_t> pictures;
    for (const auto& e : PC::pLevels()) {
        // Several pickaxes may share an icon path, and insert reports false for a repeat, so each
        // path is examined once.
        if (!icons.insert(e->powIconPath).second) continue;
        SCOPED_TRACE(e->powIconPath);
        auto icon = PC::GetPowIconSprite(e->pickaxe, false);
        auto outline = PC::GetPowIconSprite(e->pickaxe, true);
        ASSERT_TRUE(icon && outline);
        EXPECT_EQ(icon->texture->width, PowerIconArt::kSize);
        EXPECT_EQ(PC::GetPowIcon(e->pickaxe, false), icon->texture);
        // The set drops equal hashes. If two paths were painted alike, it would end up smaller
        // than the set of paths and the final comparison would fail.
        pictures.insert(tw::test::PixelHash(*icon->texture));
        EXPECT_NE(tw::test::PixelHash(*icon->texture), tw::test::PixelHash(*outline->texture));
    }
    EXPECT_EQ(pictures.size(), icons.size()) << "each icon a picture of its own";
    EXPECT_EQ(tw::test::Picture("Textures/Pickaxes/PowerIcons/nosuchpower"), nullptr);
    // The outline suffix is accepted once; doubled, it names no picture.
    EXPECT_EQ(tw::test::Picture("Textures/Pickaxes/PowerIcons/fire_outline_outline"), nullptr);
}

} // namespace
