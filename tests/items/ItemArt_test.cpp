// The items' painted figures: every gear piece at every tier in its material's colour, every biome
// and seasonal item, treasure, power-up, companion, key, boss item and artifact kind as a 32 px
// figure (none a lettered tile), told apart from one another, and pinned from run to run.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Texture.h"
#include "items/ArtifactArt.h"
#include "items/ArtifactController.h"
#include "items/BossPPSItemData.h"
#include "items/GearArt.h"
#include "items/ItemArt.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/SeasonalGear.h"
#include "mining/BiomeItem.h"
#include "mining/BlockArt.h"
#include "mining/BlockCatalog.h"
#include "state/Struts.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

namespace {

using tw::test::Picture;
using tw::test::PixelHash;

// Asks for item pictures by path and checks that each is a proper figure, that different items
// look different and that a few stay exactly the same. The block catalogue and the three art
// sources are registered before each test, and from then on a path alone is enough to get a
// picture. The paths are built from the game's own enums and folder constants, so a new enumerator
// is tested without a change here. Pictures are compared by a hash of their pixels.
class ItemArtTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BlockCatalog::ResetForTests();
        // A fatal failure in SetUp makes googletest skip the test body, so no picture is judged
        // against a catalogue that did not load.
        ASSERT_TRUE(BlockCatalog::RegisterResources());
        BlockArt::Register();
        GearArt::Register();
        ArtifactArt::Register();
    }
    void TearDown() override {
        // The catalogue is static and outlives the fixture, so it is emptied before the base class
        // shuts down, in the reverse order of SetUp.
        BlockCatalog::ResetForTests();
        EngineTest::TearDown();
    }

    // The enumerator's name is the picture's name, so renaming one changes the path asked for.
    // Nothing is put between the two parts: the folder constant must bring its own separator.
    template <class E>
    static void AddAll(std::vector<std::string>& paths, const char* folder) {
        for (E e : engine::EnumValues<E>()) paths.push_back(folder + std::string(engine::EnumName(e)));
    }
    // Every picture a gear item other than the armour and weapons names.
    static std::vector<std::string> NamedItemPaths() {
        // Some enums share a folder: seasonal items with seasonal treasures, and chest treasures
        // with store power-ups. A name used in both would give one path twice and fail the test
        // that no two pictures are alike.
        std::vector<std::string> paths;
        AddAll<BiomeItem>(paths, PPSBiomeItems::imgPath);
        AddAll<SeasonalItem>(paths, SeasonalGear::seasonImgPath);
        AddAll<SeasonalTreasure>(paths, SeasonalGear::seasonImgPath);
        AddAll<Struts::ChestTreasure>(paths, PPSGear::treasureTexPath);
        AddAll<Struts::StorePowerups>(paths, PPSGear::treasureTexPath);
        AddAll<Struts::PPSCompanion>(paths, PPSGear::companTexPath);
        AddAll<RareKey>(paths, RareKeyItems::rareKeyImgPath);
        AddAll<Struts::BossPPSItem>(paths, BossPPSItemData::BASE_SPRITE_PATH);
        paths.push_back(std::string(PPSGear::treasureTexPath) + "legacyRelic");
        // The artifact data holds whole paths, so no folder is added here.
        for (const auto& a : ArtifactController::artifactDisplayData()) paths.push_back(a.icon);
        return paths;
    }
    static std::string EquipmentPath(PPSEquipment piece, int tail) {
        return PPSGear::equipTexPath + std::string(engine::EnumName(piece)) + std::to_string(tail);
    }
    // A figure, not a tile: hard pixels at the figures' size, with open space around the thing.
    static void ExpectFigure(const std::string& path) {
        SCOPED_TRACE(path);
        auto t = Picture(path);
        // A fatal assertion leaves only this helper, not the test that called it, so a caller that
        // goes on to use the picture has to look for null itself.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width, ItemArt::kSize);
        EXPECT_EQ(t->height, ItemArt::kSize);
        EXPECT_EQ(t->filterMode, engine::FilterMode::Point);
        // A pixel counts as clear only at alpha 0. A 32 by 32 figure has 1024 pixels, so more than
        // 128 and fewer than 896 of them must be clear.
        int clear = 0;
        for (const engine::Color32& p : t->pixels) clear += p.a == 0 ? 1 : 0;
        EXPECT_GT(clear, static_cast<int>(t->pixels.size()) / 8) << "a thing on open ground, not a filled tile";
        EXPECT_LT(clear, static_cast<int>(t->pixels.size()) * 7 / 8) << "and something to see";
    }
};

TEST_F(ItemArtTest, EveryGearPieceAtEveryTierIsAFigureInItsMaterialsColour) {
    for (PPSEquipment piece : engine::EnumValues<PPSEquipment>()) {
        std::set<uint32_t> tiers;
        // The top tier is included, so every piece needs a picture for each number from 0 up to
        // and including the maximum.
        for (int tail = 0; tail <= PPSGear::maxPPSTierLevel; ++tail) {
            ExpectFigure(EquipmentPath(piece, tail));
            tiers.insert(PixelHash(*Picture(EquipmentPath(piece, tail))));
        }
        // Tiers of one material look alike; the gear's tiers run through many.
        EXPECT_GT(tiers.size(), 10u) << engine::EnumName(piece);
    }
    // The pieces tell apart in one material.
    std::set<uint32_t> pieces;
    // All pieces are taken at the same tier, so material cannot tell them apart and only the shape
    // can. Two alike would leave the set smaller than the enum.
    for (PPSEquipment piece : engine::EnumValues<PPSEquipment>()) pieces.insert(PixelHash(*Picture(EquipmentPath(piece, 3))));
    EXPECT_EQ(pieces.size(), engine::EnumValues<PPSEquipment>().size());
    // The name has to match in full: no number, a number past the last tier, a negative one, an
    // unknown piece and a trailing letter each give no picture, not a nearby one.
    for (const char* absent : {"Helmet", "Helmet35", "Helmet-1", "Hat3", "Helmet3x"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(Picture(PPSGear::equipTexPath + std::string(absent)), nullptr);
    }
}

TEST_F(ItemArtTest, EveryOtherItemAndArtifactKindIsAFigureOfItsOwn) {
    std::map<uint32_t, std::string> seen;
    for (const std::string& path : NamedItemPaths()) {
        ExpectFigure(path);
        auto t = Picture(path);
        if (!t) continue;
        // When the hash is already known, emplace keeps the old entry and returns it, so the
        // message can name both lookalikes.
        const auto [at, fresh] = seen.emplace(PixelHash(*t), path);
        EXPECT_TRUE(fresh) << path << " looks like " << at->second;
    }
    // The folders are real and only the names are unknown, so the refusal comes from the name.
    for (const std::string& absent : {std::string(PPSBiomeItems::imgPath) + "NoSuchItem", std::string(ArtifactArt::kFolder) + "SPOON",
                                      std::string(PPSGear::companTexPath) + "Dragon"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(Picture(absent), nullptr);
    }
}

TEST_F(ItemArtTest, PicturesArePinnedFromRunToRun) {
    // One sample each of gear, biome item, seasonal item, companion and artifact. A deliberate
    // change to how one of them is drawn needs its number here changed as well.
    tw::test::ExpectPinned({
        {EquipmentPath(PPSEquipment::Sword, 7), 3725947673u},
        {std::string(PPSBiomeItems::imgPath) + "LavaAmulet", 2221899157u},
        {std::string(SeasonalGear::seasonImgPath) + "CandyCane", 3926324943u},
        {std::string(PPSGear::companTexPath) + "Panda", 1705132185u},
        {std::string(ArtifactArt::kFolder) + "SKULL", 3436820593u},
    });
}

} // namespace
