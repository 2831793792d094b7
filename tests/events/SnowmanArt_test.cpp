// The snowman builder's placeholder pictures: a body segment of every block kind in three sizes,
// made of the block's own wall picture, the faces, Papa Klawz's four looks and the scene's pieces;
// other paths stay absent, and the pictures stay the same from run to run.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/Enum.h"
#include "engine/Texture.h"
#include "events/SnowmanArt.h"
#include "mining/BlockArt.h"
#include "mining/BlockCatalog.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

namespace {

using tw::test::Picture;
using tw::test::PixelHash;

// Registers the block pictures and the snowman painter, then asks for pictures by path and judges
// them by size, colour and pixel hash. The hashes serve two ends: collected in a set they show
// that no two pictures are alike, and compared with stored numbers they show that the painting
// does not vary.
class SnowmanArtTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The catalogue outlives a single test, so it is reset before and after. Block art is
        // registered ahead of the snowman pieces, which are made from it.
        BlockCatalog::ResetForTests();
        ASSERT_TRUE(BlockCatalog::RegisterResources());
        BlockArt::Register();
        SnowmanArt::Register();
    }
    void TearDown() override {
        BlockCatalog::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(SnowmanArtTest, EveryBlockMakesThreeSegmentsOfItsOwnLook) {
    std::set<uint32_t> seen;
    for (BlockIndex b : tw::test::kBlockStrip) {
        SCOPED_TRACE(std::string(engine::EnumName(b)));
        // Larger than the first segment may be, and set again for each block so that sizes are
        // compared within one snowman.
        int lastWidth = 1000;
        for (int segment = 0; segment < 3; ++segment) {
            auto t = Picture(SnowmanArt::SegmentPath(segment, b));
            ASSERT_TRUE(t);
            EXPECT_LT(t->width, lastWidth) << "each segment smaller than the one below";
            lastWidth = t->width;
            // The set spans all blocks and sizes, so two blocks that look the same as segments
            // fail here as well.
            EXPECT_TRUE(seen.insert(PixelHash(*t)).second);
        }
        // The segment wears the block's colours (shaded, with snow on top).
        const auto block = Picture(BlockCatalog::kTexturePathPrefix + std::string(engine::EnumName(b)));
        ASSERT_TRUE(block);
        const auto a = tw::test::StatsOf(*Picture(SnowmanArt::SegmentPath(0, b))), want = tw::test::StatsOf(*block);
        // Distance between the two colours in RGB. Being off by 30 in all three channels gives
        // about 52 and passes; 35 gives about 61 and fails.
        EXPECT_LT(std::sqrt((a.r - want.r) * (a.r - want.r) + (a.g - want.g) * (a.g - want.g) + (a.b - want.b) * (a.b - want.b)), 60);
    }
}

TEST_F(SnowmanArtTest, TheFacesPapaKlawzAndTheScenesPiecesArePaintedAndOtherPathsAreNot) {
    std::set<uint32_t> seen;
    for (const char* name : {"Face/Googly", "Face/Pumpkin0", "Face/Pumpkin1", "Face/Pumpkin2", "Papa0", "Papa1", "Papa2", "Papa3",
                             "Polaroid", "Backdrop", "Glow", "Flames", "Sparkles", "Hearts", "Sunglasses", "Marker", "Rezodivaz"}) {
        SCOPED_TRACE(name);
        auto t = Picture(SnowmanArt::Path(name));
        ASSERT_TRUE(t);
        EXPECT_TRUE(seen.insert(PixelHash(*t)).second) << "each its own";
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Picture(SnowmanArt::OutlinePath(i)));
    // Near misses on purpose: an unknown block, a size without a block, and numbers one past the
    // last look or face.
    for (const char* absent : {"Bottom/NotABlock", "Middle/", "Papa4", "Face/Pumpkin3", "Face/", "Outline/Side", "Nothing", ""}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(Picture(SnowmanArt::Path(absent)));
    }
}

TEST_F(SnowmanArtTest, PicturesArePinnedFromRunToRun) {
    struct Case {
        std::string path;
        uint32_t hash;
    };
    // The segments are made from block pictures, so a change to the dirt or pumpkin art moves
    // their hashes too. After an intended change of a picture its number here has to be taken
    // anew.
    const Case cases[] = {{SnowmanArt::SegmentPath(0, BlockIndex::Dirt), 587102125u}, {SnowmanArt::SegmentPath(2, BlockIndex::Pumpkin), 759045816u},
                          {SnowmanArt::Path("Face/Googly"), 2306829610u},  {SnowmanArt::Path("Papa3"), 3565095518u},
                          {SnowmanArt::Path("Polaroid"), 3899492565u},     {SnowmanArt::Path("Backdrop"), 2638634688u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto t = Picture(c.path);
        ASSERT_TRUE(t);
        EXPECT_EQ(PixelHash(*t), c.hash);
    }
}

} // namespace
