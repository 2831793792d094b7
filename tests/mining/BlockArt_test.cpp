// The mining field's placeholder art: a picture for every block kind and material of the records,
// break types that show, blocks that tell apart at a glance, pictures that stay the same from run
// to run, and backdrops that tell biomes apart with readable labels over them.
#include "mining/BlockArt.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/art/Bitmap.h"
#include "mining/BiomeArt.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockFieldView.h"
#include "mining/TapClickArea.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

using engine::art::TileFamily;
using engine::art::TilePart;
using tw::test::Picture;
using tw::test::PixelHash;
using tw::test::StatsOf;

namespace {

// Gives each test the authored block records together with the block and backdrop painters, so
// that record paths and texture paths both resolve through the engine's resources.
class BlockArtTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The catalogue keeps loaded records in static storage, so it is emptied before the
        // authored data is registered. That way nothing cached earlier can answer for a new
        // record.
        BlockCatalog::ResetForTests();
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // against missing records.
        ASSERT_TRUE(BlockCatalog::RegisterResources());
        BlockArt::Register();
        BiomeArt::Register();
    }
    void TearDown() override {
        BlockCatalog::ResetForTests();
        EngineTest::TearDown();
    }
    // Asks the engine's resources directly and not the catalogue's cache. The result is null for a
    // kind that has no registered record.
    static std::shared_ptr<BlockScriptableObject> Record(BlockIndex b) {
        return engine::Resources::Load<BlockScriptableObject>(BlockCatalog::kResourcePathPrefix + std::string(engine::EnumName(b)));
    }
    static std::string Path(const std::string& rest) { return BlockCatalog::kTexturePathPrefix + rest; }
};

} // namespace

TEST_F(BlockArtTest, EveryKindAndMaterialOfTheRecordsHasAPicture) {
    size_t pictures = 0;
    for (BlockIndex b : engine::EnumValues<BlockIndex>()) {
        const std::string name(engine::EnumName(b));
        SCOPED_TRACE(name);
        auto record = Record(b);
        ASSERT_TRUE(record);
        // The list starts with the picture named after the kind itself, followed by the textures
        // its wall and break materials point to. A material naming a texture that nobody paints
        // therefore fails here.
        std::vector<std::string> paths{Path(name)};
        for (const BlockMaterial& m : record->BlockWallMaterial) paths.push_back(m.texture);
        for (const BlockMaterial& m : record->BlockBreakMaterial) paths.push_back(m.texture);
        for (const std::string& path : paths) {
            auto t = Picture(path);
            ASSERT_TRUE(t) << path;
            EXPECT_EQ(t->width, engine::art::kTileSize);
            ++pictures;
        }
    }
    // One picture for the kind, one wall and one break material for each of 178 kinds would make
    // 534. The count must be higher, because some kinds have several walls.
    EXPECT_GT(pictures, 3 * 178u);
    for (int32_t frame = 0; frame < engine::art::kCrackStages; ++frame) EXPECT_TRUE(Picture(BlockArt::CrackPath(frame))) << frame;
    // Near misses of valid paths: an unknown kind, a wall variant Dirt does not have, an empty
    // name, and crack frames that are too high, negative, followed by a letter or left out. Each
    // must give null and not fall back to some other picture.
    for (const char* absent : {"NoSuchBlock", "Dirt/DirtWallB", "Dirt/", "Cracks/10", "Cracks/-1", "Cracks/3x", "Cracks/"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(Picture(Path(absent)));
    }
}

TEST_F(BlockArtTest, BreakTypesShowAsShadesLogSectionsAndFrames) {
    struct Case {
        BlockIndex block;
        BlockBreakType type;
        std::vector<TilePart> parts;
        std::vector<int> frames;
    };
    // One block for each break type that has three walls. Alternatives and frames are whole tiles,
    // and only the animated block counts its frames up. The log instead splits into top, middle
    // and bottom.
    const Case cases[] = {
        {BlockIndex::Stone, BlockBreakType::Alternative, {TilePart::Whole, TilePart::Whole, TilePart::Whole}, {0, 0, 0}},
        {BlockIndex::Junglelog, BlockBreakType::ThreeStiched, {TilePart::Top, TilePart::Middle, TilePart::Bottom}, {0, 0, 0}},
        {BlockIndex::Glowstone, BlockBreakType::Animated, {TilePart::Whole, TilePart::Whole, TilePart::Whole}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.block)));
        auto record = Record(c.block);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->BlockBreakType, c.type);
        ASSERT_EQ(record->BlockWallMaterial.size(), 3u);
        // The sets count distinct values: a size of 3 means the three walls all differ, a size of
        // 1 means they share one value.
        std::set<uint32_t> hashes, seeds;
        for (size_t i = 0; i < 3; ++i) {
            const BlockMaterial& m = record->BlockWallMaterial[i];
            // LookFor expects the path without the texture prefix, so the prefix is cut off the
            // material's path first.
            auto look = BlockArt::LookFor(m.texture.substr(std::string(BlockCatalog::kTexturePathPrefix).size()));
            ASSERT_TRUE(look) << m.texture;
            EXPECT_EQ(look->part, c.parts[i]);
            EXPECT_EQ(look->frame, c.frames[i]);
            EXPECT_EQ(look->color, m.color);
            seeds.insert(look->seed);
            // The look alone could differ without any visible effect, so the painted pixels are
            // compared as well.
            hashes.insert(PixelHash(*Picture(m.texture)));
        }
        EXPECT_EQ(hashes.size(), 3u);
        // Alternatives are stones of their own; sections and frames share one block's speckles.
        EXPECT_EQ(seeds.size(), c.type == BlockBreakType::Alternative ? 3u : 1u);
    }
    // The first alternative and the first frame are the block's own picture.
    EXPECT_EQ(Record(BlockIndex::Stone)->BlockWallMaterial[0].texture, Path("Stone"));
    EXPECT_EQ(Record(BlockIndex::Glowstone)->BlockWallMaterial[0].texture, Path("Glowstone"));
}

TEST_F(BlockArtTest, MaterialFamiliesAndHostRockComeFromTheBlockData) {
    struct Case {
        BlockIndex block;
        TileFamily family;
        uint32_t host;
    };
    // The host is a colour kept beside the family. Five of these blocks have the grey 7D7D7D
    // whatever their family, while Netherquartz brings its own dark red.
    const Case cases[] = {{BlockIndex::Dirt, TileFamily::Soil, 0x7D7D7D}, {BlockIndex::Coal, TileFamily::Ore, 0x7D7D7D},
                          {BlockIndex::Netherquartz, TileFamily::Ore, 0x6E2A2A}, {BlockIndex::Junglelog, TileFamily::Wood, 0x7D7D7D},
                          {BlockIndex::MagmaBlock, TileFamily::Liquid, 0x7D7D7D}, {BlockIndex::Cheese, TileFamily::Organic, 0x7D7D7D}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.block)));
        auto look = BlockArt::LookFor(std::string(engine::EnumName(c.block)));
        ASSERT_TRUE(look);
        EXPECT_EQ(look->family, c.family);
        const engine::Color host = engine::art::FromHex(c.host);
        // The tolerance of 0.01 is about two and a half steps of an 8-bit channel, enough to
        // absorb rounding in the colour conversion.
        EXPECT_NEAR(look->host.r, host.r, 0.01f);
        EXPECT_NEAR(look->host.g, host.g, 0.01f);
        EXPECT_NEAR(look->host.b, host.b, 0.01f);
    }
}

TEST_F(BlockArtTest, ABadMaterialOrHostSkipsTheEntryWithAReason) {
    // Registration returns false as soon as one entry is skipped, even though Stone is registered.
    // The authored Dirt and Coal from SetUp no longer answer either, as the checks below show.
    EXPECT_FALSE(BlockCatalog::RegisterResourcesFromText(R"({"blocks": [
        {"name": "Dirt", "biome": "Plain", "color": "#7A5230", "material": "Cheesecake"},
        {"name": "Coal", "biome": "Cave", "color": "#2B2B2B", "material": "Ore", "host": "grey"},
        {"name": "Stone", "biome": "Cave", "color": "#8A8A8A"}]})"));
    EXPECT_TRUE(engine::Debug::Contains("Dirt: unknown material \"Cheesecake\""));
    EXPECT_TRUE(engine::Debug::Contains("Coal: host is not a colour"));
    EXPECT_FALSE(Record(BlockIndex::Dirt));
    EXPECT_FALSE(Record(BlockIndex::Coal));
    // Without a family a block is painted as stone.
    ASSERT_TRUE(Record(BlockIndex::Stone));
    EXPECT_EQ(Record(BlockIndex::Stone)->MaterialFamily, TileFamily::Stone);
}

TEST_F(BlockArtTest, TwentyFourBlocksTellApartAtAGlance) {
    const auto& strip = tw::test::kBlockStrip;
    std::vector<tw::test::PictureStats> stats;
    for (BlockIndex b : strip) stats.push_back(StatsOf(*Picture(Path(std::string(engine::EnumName(b))))));
    // Starting j at i + 1 measures each pair once and never compares a block with itself. For 24
    // blocks that makes 24 * 23 / 2 = 276 pairs.
    for (size_t i = 0; i < stats.size(); ++i)
        for (size_t j = i + 1; j < stats.size(); ++j) {
            SCOPED_TRACE(std::string(engine::EnumName(strip[i])) + " and " + std::string(engine::EnumName(strip[j])));
            EXPECT_GT(stats[i].DistanceTo(stats[j]), 18.0);
        }
}

TEST_F(BlockArtTest, PicturesArePinnedFromRunToRun) {
    struct Case {
        const char* path;
        uint32_t hash;
    };
    // One picture of each sort: a plain block, an alternative, a log section, an animation frame,
    // a crack stage and a backdrop. A change to the painters or to the colours of these blocks
    // alters the hashes, so an intended change of the art needs new numbers here.
    const Case cases[] = {
        {"Textures/Blocks/Dirt", 3870026732u},
        {"Textures/Blocks/Stone/StoneWallB", 2900964957u},
        {"Textures/Blocks/Junglelog/JunglelogWallTop", 2720075358u},
        {"Textures/Blocks/Glowstone/GlowstoneFrame3", 1072987077u},
        {"Textures/Blocks/Cracks/4", 3767617957u},
        {"Textures/Biomes/Cave/Backdrop", 4169285544u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto t = Picture(c.path);
        ASSERT_TRUE(t);
        EXPECT_EQ(PixelHash(*t), c.hash);
    }
}

TEST_F(BlockArtTest, EveryBiomeHasItsOwnBackdropAndTheLabelsReadOverIt) {
    std::vector<tw::test::PictureStats> stats;
    for (Biomes biome : engine::EnumValues<Biomes>()) {
        SCOPED_TRACE(std::string(engine::EnumName(biome)));
        auto t = Picture(BiomeArt::BackdropPath(biome));
        ASSERT_TRUE(t);
        stats.push_back(StatsOf(*t));
        // The darkened band under the block where the labels sit, as long as for any biome's list.
        const engine::Rect band = BlockFieldView::LabelBand(TapClickArea::BlockRect({0, 0, 540, 960}, 3), 12);
        // The labels are light text on a dark band, so contrast is lowest over the brightest
        // pixel. Finding that one pixel is enough to judge the whole band.
        double brightest = 0;
        // The band is laid out on a screen 960 units high, counted from the top, and is scaled to
        // the texture's rows: y = 480 lands on the middle row.
        for (int y = static_cast<int>(band.y / 960 * t->height); y < static_cast<int>(band.yMax() / 960 * t->height); ++y)
            for (int x = 0; x < t->width; ++x) {
                // Rows of the texture count from its bottom.
                const engine::Color32 p = t->pixels[static_cast<size_t>(t->height - 1 - y) * t->width + x];
                // The plate is treated as black laid over the picture, so a pixel keeps one minus
                // the plate's alpha. With an alpha of 0.6, for example, each channel would be
                // multiplied by 0.4.
                const double keep = 1 - BlockFieldView::kLabelPlate.a;
                brightest = std::max(brightest, tw::test::RelativeLuminance(p.r / 255.0 * keep, p.g / 255.0 * keep, p.b / 255.0 * keep));
            }
        // A ratio of 4.5 to 1 is the customary minimum for normal-sized text.
        for (engine::Color text : {BlockFieldView::kNameColor, BlockFieldView::kCountColor})
            EXPECT_GE(tw::test::ContrastRatio(tw::test::RelativeLuminance(text.r, text.g, text.b), brightest), 4.5);
    }
    // Backdrops need a distance of only 12, against 18 for blocks. The numbers in the trace are
    // positions in the order of the Biomes enum.
    for (size_t i = 0; i < stats.size(); ++i)
        for (size_t j = i + 1; j < stats.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
            EXPECT_GT(stats[i].DistanceTo(stats[j]), 12.0);
        }
    // An unknown biome and an unknown picture of a known biome both give null.
    EXPECT_FALSE(Picture("Textures/Biomes/Atlantis/Backdrop"));
    EXPECT_FALSE(Picture("Textures/Biomes/Cave/Sky"));
}
