// Pickaxe pictures at the catalogue's paths: every pickaxe at every texture level, menu pictures
// only where a pickaxe has its own, looks from the pickaxe's data, pickaxes that tell apart, and
// the texture levels and glow colours of higher levels.
#include "pickaxes/PickaxeArt.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Resources.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxeController.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

using engine::art::ToolShape;
using tw::test::Picture;
using tw::test::PixelHash;

namespace {

// Each test starts from a block catalogue that is reset and registered again before the pickaxe
// pictures are registered. The catalogue is reset once more before the engine is torn down, so
// nothing registered here reaches the next test.
class PickaxeArtTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BlockCatalog::ResetForTests();
        ASSERT_TRUE(BlockCatalog::RegisterResources());
        PickaxeArt::Register();
    }
    void TearDown() override {
        BlockCatalog::ResetForTests();
        EngineTest::TearDown();
    }
    // Cuts the folder off by length without comparing it, so the path must begin with kFolder, as
    // those from PicturePath do. A path shorter than the folder would make substr throw.
    static std::string Rest(const std::string& path) { return path.substr(std::string(PickaxeArt::kFolder).size()); }
};

} // namespace

TEST_F(PickaxeArtTest, EveryPickaxeHasAPictureAtEveryTextureLevel) {
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        SCOPED_TRACE(std::string(engine::EnumName(p)));
        std::set<uint32_t> levels;
        for (int32_t t = 1; t <= PickaxeArt::kTextureLevels; ++t) {
            auto picture = Picture(PickaxeArt::PicturePath(p, t, false));
            ASSERT_TRUE(picture) << t;
            EXPECT_EQ(picture->width, engine::art::kToolSize);
            // The set keeps equal hashes once, so two levels that look alike would leave fewer
            // than nine entries.
            levels.insert(PixelHash(*picture));
        }
        // The grip's wrapping tells the nine levels apart.
        EXPECT_EQ(levels.size(), 9u);
    }
    // The path carries the name in lower case, then the level, then "_gui" when the last argument
    // is true.
    EXPECT_EQ(PickaxeArt::PicturePath(Pickaxe::Wood, 1, false), "Textures/Pickaxes/pickaxe_wood_1");
    EXPECT_EQ(PickaxeArt::PicturePath(Pickaxe::Stonebrace, 3, true), "Textures/Pickaxes/pickaxe_stonebrace_3_gui");
    EXPECT_TRUE(Picture(PickaxeArt::kGlowPath));
    // Near misses around the valid form: levels 0 and 10 on either side of 1 to 9, no level, a
    // capital letter, an unknown name, a character after the level, an empty name and a missing
    // prefix. Each must give no picture, not the nearest match.
    for (const char* absent : {"pickaxe_wood_0", "pickaxe_wood_10", "pickaxe_wood", "pickaxe_Wood_1", "pickaxe_nosuch_1",
                               "pickaxe_wood_1x", "pickaxe__1", "wood_1"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(Picture(std::string(PickaxeArt::kFolder) + absent));
    }
}

TEST_F(PickaxeArtTest, MenuPicturesExistOnlyForPickaxesWithTheirOwn) {
    int menus = 0;
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        SCOPED_TRACE(std::string(engine::EnumName(p)));
        auto menu = Picture(PickaxeArt::PicturePath(p, 1, true));
        // Holds both ways: a menu picture without the flag fails just as the flag without a
        // picture does.
        EXPECT_EQ(menu != nullptr, PickaxeController::HasSpecialTexture(p));
        if (!menu) continue;
        ++menus;
        EXPECT_NE(PixelHash(*menu), PixelHash(*Picture(PickaxeArt::PicturePath(p, 1, false))));
    }
    // Pins how many there are, because the loop alone would also pass if pictures and flags were
    // all missing together.
    EXPECT_EQ(menus, 9);
}

TEST_F(PickaxeArtTest, LooksComeFromThePickaxesData) {
    struct Case {
        Pickaxe pickaxe;
        ToolShape shape;
        // Checked through the accent's alpha: above 0 means that the look has a gem.
        bool gem;
    };
    // Pickaxes with damage of their own are picks, the strongest with a gem; names say the rest.
    const Case cases[] = {{Pickaxe::Wood, ToolShape::Pick, false},          {Pickaxe::Amethyst, ToolShape::Pick, true},
                          {Pickaxe::Enderium, ToolShape::Pick, true},       {Pickaxe::MythicHammer, ToolShape::Hammer, true},
                          {Pickaxe::MagicWand, ToolShape::Wand, true},      {Pickaxe::Trident, ToolShape::Prong, false},
                          {Pickaxe::CelticStaff, ToolShape::Wand, true},    {Pickaxe::Fork, ToolShape::Prong, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.pickaxe)));
        auto look = PickaxeArt::LookFor(Rest(PickaxeArt::PicturePath(c.pickaxe, 1, false)));
        ASSERT_TRUE(look);
        EXPECT_EQ(look->shape, c.shape);
        EXPECT_EQ(look->accent.a > 0, c.gem);
    }
    // A pickaxe named after a block wears the block's colour; the wood pick's head is wood.
    auto wood = PickaxeArt::LookFor(Rest(PickaxeArt::PicturePath(Pickaxe::Wood, 1, false)));
    // The 0.01 tolerance is about two and a half steps of a 0 to 255 channel, enough for rounding
    // but not for another colour.
    EXPECT_NEAR(wood->head.r, 0x9C / 255.0f, 0.01f);
    EXPECT_NEAR(wood->head.g, 0x7A / 255.0f, 0.01f);
    EXPECT_NEAR(wood->head.b, 0x45 / 255.0f, 0.01f);
    // The stronger pick reaches further.
    auto stone = PickaxeArt::LookFor(Rest(PickaxeArt::PicturePath(Pickaxe::Stone, 1, false)));
    auto diamond = PickaxeArt::LookFor(Rest(PickaxeArt::PicturePath(Pickaxe::Diamond, 1, false)));
    EXPECT_LT(wood->headSize, stone->headSize);
    EXPECT_LT(stone->headSize, diamond->headSize);
}

TEST_F(PickaxeArtTest, TwelvePickaxesTellApartAtAGlance) {
    const auto& strip = tw::test::kPickaxeStrip;
    std::vector<tw::test::PictureStats> stats;
    for (Pickaxe p : strip) stats.push_back(tw::test::StatsOf(*Picture(PickaxeArt::PicturePath(p, 1, false))));
    // Starting j at i + 1 compares each pair once and no picture with itself; twelve pictures make
    // 12 * 11 / 2 = 66 pairs.
    for (size_t i = 0; i < stats.size(); ++i)
        for (size_t j = i + 1; j < stats.size(); ++j) {
            SCOPED_TRACE(std::string(engine::EnumName(strip[i])) + " and " + std::string(engine::EnumName(strip[j])));
            EXPECT_GT(stats[i].DistanceTo(stats[j]), 12.0);
        }
}

TEST_F(PickaxeArtTest, HigherLevelsRepeatTheNinePicturesAndGlowByTier) {
    struct Case {
        int32_t level;
        int32_t picture;
        engine::Color glow;
    };
    // The cases sit on the edges of blocks of nine levels. The picture is (level - 1) % 9 + 1, so
    // 18 gives 9 and 19 gives 1. The block (level - 1) / 9 picks the glow: block 0 is white, 1 and
    // 2 take tiers 1 and 2, block 7 (64 to 72) takes tier 0, and block 8 starts again at tier 1.
    const Case cases[] = {
        {1, 1, engine::Color::White()},
        {9, 9, engine::Color::White()},
        {10, 1, PickaxeController::pickaxeGlowTiers[1]},
        {18, 9, PickaxeController::pickaxeGlowTiers[1]},
        {19, 1, PickaxeController::pickaxeGlowTiers[2]},
        {64, 1, PickaxeController::pickaxeGlowTiers[0]},
        {72, 9, PickaxeController::pickaxeGlowTiers[0]},
        {73, 1, PickaxeController::pickaxeGlowTiers[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(PickaxeController::GetWrapAroundLevelForGlow(c.level), c.picture);
        EXPECT_EQ(PickaxeController::GlowColorForLevel(c.level), c.glow);
    }
    // The cases above read their colours from this same table, so a changed entry would pass
    // there; these two lines pin the values themselves.
    EXPECT_EQ(PickaxeController::pickaxeGlowTiers[1], (engine::Color{53 / 255.0f, 7 / 255.0f, 133 / 255.0f, 1}));
    EXPECT_EQ(PickaxeController::pickaxeGlowTiers[0], (engine::Color{84 / 255.0f, 84 / 255.0f, 84 / 255.0f, 1}));
}

TEST_F(PickaxeArtTest, PicturesArePinnedFromRunToRun) {
    struct Case {
        std::string path;
        uint32_t hash;
    };
    // Three pickaxes at levels 1, 5 and 9 stand for the whole set. A change to how they are drawn
    // shows up here as a new hash, so a deliberate change of the art needs new numbers.
    const Case cases[] = {
        {PickaxeArt::PicturePath(Pickaxe::Wood, 1, false), 3703727402u},
        {PickaxeArt::PicturePath(Pickaxe::Diamond, 5, false), 2093948113u},
        {PickaxeArt::PicturePath(Pickaxe::MagicWand, 9, false), 88382760u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PixelHash(*Picture(c.path)), c.hash);
    }
}
